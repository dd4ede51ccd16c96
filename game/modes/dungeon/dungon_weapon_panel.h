#pragma once

#include "engine/scene/component.h"

namespace corvane {
struct WeaponDefine;
}
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class DungonWeaponPanel;

/// One gun that a gun factory offers.
class DungonWeaponItem : public engine::Component {
 public:
  void InitData(const corvane::WeaponDefine& weapon);
  void SelectWeapon(bool select);
  int weaponID = 0;
  engine::Ref<DungonWeaponPanel> dungonWeaponPanel;

 private:
  ENGINE_COMPONENT(DungonWeaponItem, normalBg, selectBg, ok, gunIcon, gunName, bulletCountTxt, btn);

  void OnCreate() override;

  engine::Ref<engine::SceneObject> normalBg, selectBg, ok;
  engine::Ref<engine::Image> gunIcon;
  engine::Ref<engine::Text> gunName, bulletCountTxt;
  engine::Ref<engine::Button> btn;
};

/// A gun factory: the player takes one of up to four guns into the dungeon.
class DungonWeaponPanel : public engine::Component {
 public:
  void OnInitData(int cellIndex, int rowNum);
  void OnSelectWeapon(engine::Ref<DungonWeaponItem> item);
  /// Lays out `count` slots in rows of `columnCount`, each row centred.
  void InitPos(int count);
  void OnClose();
  void OnClickGet();

 private:
  ENGINE_COMPONENT(DungonWeaponPanel, goPos, mTransContent, goItem, btnGet, btnClose, textContent, ratio, heightY,
                   spacingX, spacingY, columnCount);

  engine::Vec2 SlotPosition(int i) const;

  engine::Ref<engine::SceneObject> goPos, mTransContent, goItem;
  engine::Ref<engine::Button> btnGet, btnClose;
  engine::Ref<engine::Text> textContent;
  float ratio = 1.2f, heightY = 0, spacingX = 130, spacingY = 0;
  int columnCount = 4;

  std::vector<engine::Ref<DungonWeaponItem>> rewardItems;
  std::vector<engine::Ref<engine::SceneObject>> slots;
  engine::Ref<DungonWeaponItem> curSelectItem;
  float goItemWidth = 0, offsetX = 0;
  int mCellIndex = 0, mCellRowNum = 0;
};
