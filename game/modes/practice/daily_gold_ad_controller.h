#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

class PracticeMainPanel;

/// One of the day's gold adverts on the daily gold panel.
class DailyGoldItemCtrl : public engine::Component {
 public:
  /// `isCur` for the next advert to watch, `isBefore` for those watched today.
  void InitData(int index, bool isCur, bool isBefore);

 private:
  ENGINE_COMPONENT(DailyGoldItemCtrl, goldNumber, indexNumber, ok, curItemBg, curIndexBg, signColor);

  engine::Ref<engine::Text> goldNumber, indexNumber;
  engine::Ref<engine::SceneObject> ok, curItemBg, curIndexBg;
  engine::Ref<engine::Image> signColor;
};

/// The practice mode's daily gold: five rewarded adverts a day, each paying the policy's amount.
class DailyGoldAdController : public engine::Component {
 public:
  static constexpr engine::Color yellowCol{1, 198 / 255.0f, 0}, blackCol{41 / 255.0f, 54 / 255.0f, 89 / 255.0f};

  void Show(engine::Ref<PracticeMainPanel> mainPanel);
  void RefreshDailyGold();
  void CloseUI();
  void PlayAds();

 private:
  ENGINE_COMPONENT(DailyGoldAdController, btnAd, itemCtrls, slider, btnClose, goLoading, goPlay);

  void OnFirstFrame() override;
  void OnDestroy() override { adRequest.Cancel(); }
  void ShowWaiting(bool waiting);
  void PayAdvert();

  engine::Ref<engine::Button> btnAd;
  std::vector<engine::Ref<DailyGoldItemCtrl>> itemCtrls;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::SceneObject> goLoading, goPlay;
  engine::Ref<PracticeMainPanel> mParentPanel;
  corvane::TimedAdRequest adRequest;
};
