#pragma once

#include "engine/scene/component.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// Opens when the stamina has run out, refills it for an advert, and closes as soon as a point is back.
class StrengthGainPanel : public engine::Component {
 public:
  void OnCountDown(int phyVaule, std::string countDown, bool isShow);
  void OnClickClose() { Object().Destroy(); }

 private:
  ENGINE_COMPONENT(StrengthGainPanel, btnPlay, countDownText, physicalVaule, btnFlagPlay, btnFlagLoading);

  void OnCreate() override;
  void OnDestroy() override { advert.Cancel(); }
  void OnClickPlay();
  void SetWaiting(bool waiting);

  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::Text> countDownText, physicalVaule;
  engine::Ref<engine::SceneObject> btnFlagPlay, btnFlagLoading;
  corvane::TimedAdRequest advert;
};

/// Shows the stamina and the time to its next point.
class CountDownPanel : public engine::Component {
 public:
  void OnVauleChanged(int phyVaule, std::string countDown, bool enable);

 private:
  ENGINE_COMPONENT(CountDownPanel, physicalvalVaule, countDownText, countDownBg);

  void OnCreate() override;

  engine::Ref<engine::Text> physicalvalVaule, countDownText;
  engine::Ref<engine::SceneObject> countDownBg;
};
