#pragma once

#include "engine/widget/button.h"
#include "game/progression/mates/mate_equipment_item.h"

class GameMateCtrl;
class UIBookMarkPanel;

/// The screen on which mates are assembled from fragments, and one is chosen to come along.
class GameMatePanel : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  /// The most pieces that a mate can show.
  static constexpr size_t ITEM_COUNT = 8;

  void OnInitData();
  static engine::Asset<engine::Sprite> LoadSprite(std::string_view name);
  static void CheckShowRedPoint(int mateId, ObjectRef button);
  void CreatMateModel(int mateId);
  /// Selects the mate of that button.
  void OnClickBtn(ObjectRef button);
  /// Steps to the neighbour that the arrow points at.
  void OnClickBtnChange(ObjectRef arrow);
  void InitEquipmentState(const corvane::GameMateDefine& mate);
  /// The piece's fragments, without those that are still to arrive.
  static int CheckEquipedFragment(int equipmentId);
  /// A flying icon of the piece, still hidden.
  ObjectRef CloneItem(int equipmentId);
  static void RandomPos(ObjectRef icon);
  void SetMateInfo();
  void OnClickEquip();
  void OnClickBack();

 private:
  ENGINE_COMPONENT(GameMatePanel, buttonPoint, goEquipment, content, btnEquip, goLocked, goEquiped, textCount,
                   modelTrans, goPrefabItem, btnLeft, btnRight, boolMark, textGolds, textTalentPoint);

  struct Flight {
    ObjectRef icon;
    engine::Ref<MateEquipmentItem> cell;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void AddMateButton(const corvane::GameMateDefine& mate);
  void LayOutCells(const corvane::GameMateDefine& mate);
  void Launch(const Flight& flight);
  void Land(const Flight& flight);
  void CancelArrivals();

  /// Its first child is the template of the mates' buttons.
  ObjectRef buttonPoint;
  ObjectRef goEquipment, content, goEquiped;
  /// Where fragments start, and their template.
  ObjectRef modelTrans, goPrefabItem;
  engine::Ref<engine::Button> btnEquip, goLocked, btnLeft, btnRight;
  engine::Ref<engine::Text> textCount, textGolds, textTalentPoint;
  engine::Ref<UIBookMarkPanel> boolMark;

  /// The buttons, in the order of the table's rows.
  std::vector<ObjectRef> gameMateList;
  ObjectRef preSelect;
  const corvane::GameMateDefine* curGameMate = nullptr;
  engine::Ref<GameMateCtrl> gameMateCtrl;
  std::vector<engine::Ref<MateEquipmentItem>> mateEquipmentItems;
  engine::Vec3 contentPos;
  std::vector<Flight> mDic;
  std::vector<engine::Tween> tweenList;
};
