#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace corvane {
class TargetController;
struct ChallengeDataDefine;
struct FieldDataDefine;
struct FieldShapeDataDefine;
}  // namespace corvane

class FieldManager;
class LifebarManager;
class ShootMediator;
class Shooter;
class TargetManager;
class UIRoomManager;
enum class Aiming_Status;

/// What every view of a battle holds, and what the mediator and the weapon controller may ask of it.
class BaseShootView : public engine::Component {
 public:
  /// `camTrackDone` is for the follow camera to call at the end of each track.
  void RegPlugin(engine::Ref<ShootMediator> mediator, engine::Action<> camTrackDone);

  virtual void StartLoad(engine::Action<> finished, const corvane::ChallengeDataDefine& challengeCfg,
                         const corvane::FieldDataDefine& fieldCfg, const corvane::FieldShapeDataDefine& fieldShapeCfg) {
  }
  virtual void loadUI(const corvane::ChallengeDataDefine& challengeCfg) {}
  virtual void LoadScene(const std::string& ab_SceneFileName, const corvane::FieldDataDefine& fieldCfg,
                         const corvane::FieldShapeDataDefine& fieldShapeCfg) {}
  virtual void RegisterUI() {}
  virtual void RoundStart() {}
  /// Readies the next turn.
  virtual void NewRoundStart() {}
  virtual void OnFillBulletsEnd() {}
  virtual void OnShooterAimStatusChanged(Aiming_Status status) {}
  virtual int GetMaxRound(int challengeID) { return 0; }
  virtual void OnPause(bool isPause) {}
  virtual void ShowObstacleCue(const std::string& name, engine::Ref<corvane::TargetController> targetCtrl,
                               engine::Action<> doJob) {}

  /// Set while a level with waves waits for its next one.
  bool readyForRoundStart = false;
  engine::Ref<engine::SceneObject> mTransShooter;
  const corvane::ChallengeDataDefine* proChallengData = nullptr;
  std::shared_ptr<FieldManager> fieldMgr;
  engine::Ref<TargetManager> targetMgr;
  engine::Ref<ShootMediator> mMediator;
  /// The type that the level is played with.
  GlobalTypes::WeaponType weaponType = GlobalTypes::WeaponType::Riflt;
  engine::Ref<Shooter> shooter;
  /// The parent of the level's targets.
  engine::Ref<engine::SceneObject> transTarget;
  engine::Ref<LifebarManager> lifeBarManager;
  engine::Ref<UIRoomManager> uiRoomMgr;

 protected:
  void OnDestroy() override;

  engine::Action<> sceneDone;
  engine::Action<> trackCameraEvent;
};
