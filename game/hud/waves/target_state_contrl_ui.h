#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

class TargetItemUI;
class TargetManager;
class TargetObject;

/// The battle view's wave tracker: a count of the targets left, and for each an edge arrow and a sign on a timeline.
/// Its opening clip decides how long a wave is announced.
class TargetStateContrlUI : public engine::Component {
 public:
  void OnWaveInit(engine::Ref<TargetManager> targetMgr, int currRound);
  /// Shows the size of a wave that has not started yet.
  void SetTargetCount(engine::Ref<TargetManager> targetMgr, int currRound);
  void PlayReadyAni();
  void PauseReadyAni(bool isPause);
  float ReadyTime() const;
  /// Fits the signs to the targets' new speed.
  void OnChangeTargetSpeed();
  /// Also holds the targets that have not set off yet.
  void OnPauseOrStart(bool isPause);
  void OnTargetDie(engine::Ref<TargetObject> targetObj);
  /// One target has died or got through.
  void CountOff();
  void ShowOrHideTapTips(bool isShow);
  void OnGameOver();

 private:
  ENGINE_COMPONENT(TargetStateContrlUI, slider, startPos, endPos, targetCount, tapTips, tapAni, goAni);

  void OnDestroy() override { tweenHandle.Cancel(); }
  void OnReset(int count);
  void ShowCount(int left, int total);

  engine::Ref<engine::SceneObject> slider, startPos, endPos, tapTips;
  engine::Ref<engine::Text> targetCount;
  engine::Ref<engine::ClipPlayer> tapAni, goAni;

  std::vector<std::pair<engine::Ref<TargetObject>, engine::Ref<TargetItemUI>>> dicTargetSign;
  int currRoundTargetCount = 0;
  int residueTargetCount = 0;
  engine::Tween tweenHandle;
};

/// Marks where targets enter, as a child of the battle view.
class TargetEnterLocation : public engine::Component {
 public:
  void OnInit();

 private:
  ENGINE_COMPONENT(TargetEnterLocation);
};
