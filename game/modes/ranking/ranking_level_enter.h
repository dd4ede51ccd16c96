#pragma once

#include "engine/scene/component.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// Shows a ranking level before it is played: its number, weapon, target score and the run's time. It spends a point
/// of stamina on entering, and offers an advert that fills the stamina when none is left.
class RankingLevelEnter : public engine::Component {
 public:
  static constexpr std::string_view kRoundMessage = "RANKING_REFRESH_ENTER_PANEL";
  static constexpr float kAdvertPatience = 5;

  void OnInit(int serNum, int lvId);
  void OnClickEnter();
  void OnClickAd();
  void OnClickClose();
  /// Plays the closing clip, then runs `callBack` and goes.
  void OnClose(engine::Action<> callBack);
  /// The round ended while the panel was open.
  void OnActRefresh(engine::Action<> callBack);
  static void OnPhysiclValueChange();

  int stageId = 0;
  int serNum = 0;

 private:
  ENGINE_COMPONENT(RankingLevelEnter, gunImg, sprit_rifle, sprite_shotGun, btnClose, btnEnter, btnAd, targetScore,
                   textTime, lvSerNum, goEnterInfo, goPowerInfo, btnFlagPlay, btnFlagLoading, powerAnimation);

  void OnCreate() override;
  void OnDestroy() override;
  void EnterStep();
  void OnAdvertAnswered(bool success);
  void ShowLoading(bool loading);

  engine::Ref<engine::Image> gunImg;
  engine::Asset<engine::Sprite> sprit_rifle, sprite_shotGun;
  engine::Ref<engine::Button> btnClose, btnEnter, btnAd;
  engine::Ref<engine::Text> targetScore, textTime, lvSerNum;
  engine::Ref<engine::SceneObject> goEnterInfo, goPowerInfo, btnFlagPlay, btnFlagLoading;
  engine::Ref<engine::ClipPlayer> powerAnimation;

  int curConsumeTime = 0;
  bool closing = false;
  engine::RoutineHandle corTimer, tweenPower, tween;
  corvane::TimedAdRequest advert;
};
