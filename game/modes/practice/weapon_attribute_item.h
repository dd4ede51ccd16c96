#pragma once

#include "engine/scene/component.h"
#include "game/services/adverts/timed_ad_request.h"

namespace corvane {
struct WeaponDefine;
}  // namespace corvane

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

class PracticeMainPanel;

/// One attribute of the practice gun in use, with an upgrade button that an advert may stand in for.
class WeaponAttributeItem : public engine::Component {
 public:
  void SetAttributeState(const corvane::WeaponDefine&) {}
  void OnClickUpGrade() {}
  void RefreshTipState();
  int GetCostGoldNumber() const;
  int GetUpgradeCost() const { return 0; }
  int GetCostTipState() const { return 0; }

  void OnSetAdState(bool isShow);
  void OnClickAd();
  void OnReceiveReward();

 private:
  ENGINE_COMPONENT(WeaponAttributeItem, btnUpgrade, praMainPanel, tip, properOrder, go_btn_Upgrade, go_btn_Ad,
                   goLoading, goPlay, btnBgGray, btnImg, btnArrow, btnAnimation, timer);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override { adRequest.Cancel(); }
  void ShowWaiting(bool waiting);
  static void ShowNoAdvertTip();

  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<PracticeMainPanel> praMainPanel;
  engine::Ref<engine::SceneObject> tip;
  /// Which of the gun's four stored properties, from 0.
  int properOrder = 0;
  engine::Ref<engine::SceneObject> go_btn_Upgrade, go_btn_Ad, goLoading, goPlay;
  engine::Ref<engine::Button> btnAd;
  bool isAdPaly = false;
  engine::Asset<engine::Sprite> btnBgGray;
  engine::Ref<engine::Image> btnImg, btnArrow;
  engine::Ref<engine::ClipPlayer> btnAnimation;
  float timer = 3;
  float curTime = 0;
  bool isShowAdBtn = false;
  corvane::TimedAdRequest adRequest;
};
