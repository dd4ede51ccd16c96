#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// Offers a few more bullets, for an advert or for diamonds, when a battle has run dry. The targets wait meanwhile.
class ResurrectionPanel : public engine::Component {
 public:
  /// What playing on and giving up do.
  void OnFail(engine::Action<> OnPlayAD, engine::Action<> Quit);
  void OnShow();
  /// Counts whole seconds down in both texts.
  engine::Routine CountDown(int time);

 private:
  ENGINE_COMPONENT(ResurrectionPanel, close, playAD, btnFlagPlay, btnFlagLoading, countDown, countDown_Txt,
                   countDownTime, targetImage, buyBtn, buyBtnText, bulletCount);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void PlayMotivationalAds();
  void OnAdvertAnswered(bool success);
  void ShowLoading(bool loading);
  void DiamondBuy();
  void PlayOn();
  void OnClose();
  void ShowSeconds(int seconds);

  engine::Ref<engine::Button> close, playAD, buyBtn;
  engine::Ref<engine::SceneObject> btnFlagPlay, btnFlagLoading;
  engine::Ref<engine::Text> countDown, countDown_Txt, buyBtnText;
  /// The battle view's bullet counter.
  engine::Ref<engine::Text> bulletCount;
  engine::Ref<engine::Image> targetImage;
  int countDownTime = 10;

  engine::Action<> OnPlayAD, Quit;
  engine::RoutineHandle advertTimeOut;
  bool s_isWork = false;
  float timer = 0;
};
