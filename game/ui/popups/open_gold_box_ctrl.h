#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// A box that counts up its gold, and pays four times as much for an advert. The plain amount is its opener's to pay.
class OpenGoldBoxCtrl : public engine::Component {
 public:
  void OnEnter();
  void OnClickGet();
  void OnClickDouble();
  void PlayAniDollar() { CountGold(0, golds); }
  void PlaySound(std::string_view sound);

  int golds = 0;
  engine::Action<> OnReceivedGolds;

 private:
  ENGINE_COMPONENT(OpenGoldBoxCtrl, btnGet, btnDouble, goldText, mAnimation, rewardLoading);

  void Verify() override;
  void OnCreate() override;
  void OnDestroy() override;
  void SetWaiting(bool waiting);
  void SetButtonsUsable(bool usable);
  void OnAdvertEnded(bool watched);
  void CountGold(int from, int to);

  engine::Ref<engine::Button> btnGet, btnDouble;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::ClipPlayer> mAnimation;
  /// Shown, and spinning, while an advert loads.
  engine::Ref<engine::SceneObject> rewardLoading;
  engine::Tween TweenChange, tweenDelay;
  corvane::TimedAdRequest advert;
};
