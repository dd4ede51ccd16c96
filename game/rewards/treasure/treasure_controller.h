#pragma once

#include "engine/scene/component.h"

namespace corvane {
struct TreasureBoxDefine;
}
namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class GameBGView;

/// One of a treasure's three boxes, with a bar that fills towards it.
class TreasureBoxCtrl : public engine::Component {
 public:
  enum class ObtainState { NoObtain, CanObtain, Obtained };

  void InitData(const corvane::TreasureBoxDefine& row, engine::Ref<GameBGView> lobby);
  /// Opens the box if it is due, and otherwise has its content shown.
  void OnBtnClick();
  void Hide(bool flag) { Object().SetActive(!flag); }
  void HideBar(bool flag) { barBg->SetActive(!flag); }
  ObtainState BoxObtainState() const { return mIsObtain; }

 private:
  ENGINE_COMPONENT(TreasureBoxCtrl, index, barBg, bar, canGet, noGet, getDone, star, crown, number, redSign);

  /// From 1 to 3.
  int index = 1;
  engine::Ref<engine::SceneObject> barBg, canGet, noGet, getDone, star, crown, redSign;
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::Text> number;
  engine::Ref<GameBGView> mGv;
  int mGunID = 0, mFragmentNum = 0;
  ObtainState mIsObtain = ObtainState::NoObtain;
};

/// The map's widget for the current treasure. Folded, it shows only the last box.
class TreasureController : public engine::Component {
 public:
  static constexpr int unLockLevel = 10;
  static constexpr float openHeight = 510, closeHeight = 240;
  static constexpr float openBtnHeight = -440, closeBtnHeight = -170;

  void OnClickOpenBtn();

 private:
  ENGINE_COMPONENT(TreasureController, starIcon, crownIcon, allNumber, openBtn, gunTips, arrowUp, arrowDown, BgTran,
                   boxArray, gunLevel, gunIcon, fragmentNum, redSign, gv);

  void OnCreate() override;
  void OnFirstFrame() override;
  void RefreshBoxInfo();
  void SetOpen(bool open);
  void RefreshRedSign();
  void ShowGunTip(int gunID, int fragmentCount, engine::Vec3 position);

  engine::Ref<engine::SceneObject> starIcon, crownIcon, gunTips, arrowUp, arrowDown, redSign;
  engine::Ref<engine::Text> allNumber, fragmentNum;
  engine::Ref<engine::RectTransform> openBtn, BgTran;
  engine::Ref<engine::Image> gunLevel, gunIcon;
  std::vector<engine::Ref<TreasureBoxCtrl>> boxArray;
  engine::Ref<GameBGView> gv;
  const corvane::TreasureBoxDefine* boxData = nullptr;
  bool mIsOpen = false;
};
