/*
 * Declares the panel shown for a battle cell, which needs OnInit with a known level before its
 * enter button can start anything.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace corvane {
struct LevelDefine;
}
namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// Shows a battle cell's goal, gun and rewards, and starts its battle.
class DungonLevelEnterPanel : public engine::Component {
 public:
  void OnInit(int levelId, int cellIndex, int rowNum, int dungonType);
  void HandleRewardData(const corvane::LevelDefine& level);
  void OnClickEnter();

 private:
  ENGINE_COMPONENT(DungonLevelEnterPanel, textTargetScore, btnEnter, btnClose, weaponShow, weapon_rifle, weapon_shotgun,
                   goRewardItem, goldIcon, talentIcon, mAni);

  void OnFirstFrame() override;
  // Cancels the delay that Close may have left pending, whose callback uses this component.
  void OnDestroy() override { tween.Cancel(); }
  void Close();

  engine::Ref<engine::Text> textTargetScore;
  engine::Ref<engine::Button> btnEnter, btnClose;
  engine::Ref<engine::Image> weaponShow;
  engine::Asset<engine::Sprite> weapon_rifle, weapon_shotgun, goldIcon, talentIcon;
  engine::Ref<engine::SceneObject> goRewardItem;
  engine::Ref<engine::ClipPlayer> mAni;

  // 0 means that no level row was found yet, and keeps the enter button from starting a battle.
  int levelId = 0;
  int mCellIndex = 0, mCellRowNum = 0, mCellDungonType = 0;
  // How long Close waits before it destroys the object.
  float aniLength = 0;
  engine::Tween tween;
};
