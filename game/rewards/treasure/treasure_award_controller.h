#pragma once

#include "engine/scene/component.h"

namespace corvane {
struct TreasureBoxDefine;
}
namespace engine {
class ClipPlayer;
class Image;
class Sprite;
}  // namespace engine

class CardItem;

/// Opens a treasure box and adds its fragments to their card. Nothing is saved until the player has seen that.
class TreasureAwardController : public engine::Component {
 public:
  /// Boxes count from 1.
  void OpenBox(int gunID, int addFragment, int boxIndex);
  void OnCloseBtnClick();

 private:
  ENGINE_COMPONENT(TreasureAwardController, boxSp_close, boxSp_open, boxClose, boxOpen, closeBtn, anim, mCardItm);

  static const corvane::TreasureBoxDefine& GetTreasureBoxData(int gunID);

  void Verify() override;
  engine::Routine Reveal(bool wasFull);
  void OnComplete();
  void CreateWeapon();

  std::vector<engine::Asset<engine::Sprite>> boxSp_close, boxSp_open;
  engine::Ref<engine::Image> boxClose, boxOpen;
  engine::Ref<engine::SceneObject> closeBtn;
  engine::Ref<engine::ClipPlayer> anim;
  engine::Ref<CardItem> mCardItm;
  int mGunID = 0, mBoxIndex = 0, mCurFragmentNum = 0, mMaxFragmentNum = 0;
  bool isEquipment = false;
};
