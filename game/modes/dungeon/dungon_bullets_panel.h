#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// Refills guns in the dungeon: all of them at a bullet cell, or one empty gun for an advert.
class DungonBulletsPanel : public engine::Component {
 public:
  enum class BulletPanleType { RewardSupply, BattleGetByAD };

  static constexpr float kAdvertPatience = 3;
  static constexpr int kAddCount = 10;

  /// At a bullet cell: every carried gun is filled.
  void OnInitBySupply(int cellIndex, int rowNum);
  /// Offers one gun's refill for an advert.
  void OnInitGetByAD(int cellIndex, int weaponId);
  void OnClickBtn();
  void OnClickClose();
  void OnAdPalyComplete();
  static void ShowNoAdvertTip();

  /// Called once the save holds the refill and its bullets have flown to `endPos`.
  engine::Action<> OnComplete;
  engine::Action<> OnGiveup;
  /// Where the bullets fly to; nowhere while zero.
  engine::Vec3 endPos;

 private:
  ENGINE_COMPONENT(DungonBulletsPanel, btnClose, btnGet, titleText, textTitle, mBtnImg, BtnLoading, icon_ad);

  void OnDestroy() override { AdCor.Cancel(); }
  void Open(BulletPanleType kind, int cellIndex, int textId);
  void ShowWaiting(bool waiting);
  void OnAdvertAnswer(bool watched);

  engine::Ref<engine::Button> btnClose, btnGet;
  engine::Ref<engine::Text> titleText, textTitle;
  /// What the button shows while no advert is awaited.
  engine::Ref<engine::SceneObject> mBtnImg, BtnLoading;
  engine::Ref<engine::SceneObject> icon_ad;

  BulletPanleType type = BulletPanleType::RewardSupply;
  int mCellIndex = 0, mCellRowNum = 0;
  int curUseWeapon = -1;
  int addCount = kAddCount;
  corvane::TimedAdRequest AdCor;
  engine::Tween spin;
};
