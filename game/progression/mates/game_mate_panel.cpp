/*
 * Runs the mate screen: a row of mate buttons, the chosen mate's model, and cells for its pieces.
 * `OnClickBtn` is the centre, reached from the buttons, the arrows and the opening selection; it
 * lays out the cells and then replaces the model. Fragments that are still pending fly as icons
 * from the model to their cells, through timed steps kept in `tweenList` and `mDic`. `SetMateInfo`
 * works out the count and the equip state, and runs again with each mate info message.
 */
#include "game/progression/mates/game_mate_panel.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/scene_name.h"
#include "game/core/states/framerate_controller.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/progression/mates/game_mate_ctrl.h"
#include "game/progression/mates/mate_common.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::GameMateDefine;
using corvane::Player;
using engine::Tween;

ENGINE_REGISTER(GameMatePanel, OnClickBack);

namespace {

// Positions of the children in the button template, so they must follow its order.
enum ButtonChild { kGreyIcon, kColourIcon, kRedPoint };

constexpr int kLockedText = 42001;
constexpr auto kOwnedColour = engine::Color::FromBytes(78, 255, 120);
constexpr auto kCollectingColour = engine::Color::FromBytes(175, 175, 175);

void ShowSelected(engine::SceneObject& button, bool selected) {
  button.ChildAt(kGreyIcon)->SetActive(!selected);
  button.ChildAt(kColourIcon)->SetActive(selected);
}

}  // namespace

void GameMatePanel::OnCreate() {
  // Remembered before any selection moves the content, as `OnClickBtn` uses it to put the content
  // back.
  contentPos = content->LocalPosition();
  engine::Bus::ListenPermanently(mates::kMateInfoMessage, this, [this] { SetMateInfo(); });
  boolMark->canPlayeEnterAni = false;
}

void GameMatePanel::OnFirstFrame() {
  textGolds->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
  textTalentPoint->text = Global::CurrencyScaleConversion(Player::Instance().GetTalentPoint());
  boolMark->OnInit();
  boolMark->HandleBtnState(UIBtnType::BtnMate);
  btnEquip->clicked.Add(this, [this] { OnClickEquip(); });
  for (const auto& arrow : {btnLeft, btnRight}) {
    arrow->clicked.Add(this, [this, arrow] { OnClickBtnChange(&arrow->Object()); });
  }
  goLocked->clicked.Add(
      this, [] { AlertTips::ShowTips(Global::GetLanguage(kLockedText, "You have to collect all her equips first!")); });
  OnInitData();
}

void GameMatePanel::OnDestroy() {
  for (const Tween& tween : tweenList) tween.Cancel();
  engine::Bus::Remove(mates::kMateInfoMessage, this);
}

engine::Asset<engine::Sprite> GameMatePanel::LoadSprite(std::string_view name) { return mates::Icon(name); }

void GameMatePanel::OnInitData() {
  if (buttonPoint->ChildCount() == 0) return;
  // Child 0 is the template that `AddMateButton` copies, so it must stay the first child. The
  // copies show themselves.
  buttonPoint->ChildAt(0)->SetActive(false);
  ObjectRef equipped;
  for (const GameMateDefine& mate : Tables().GameMate) {
    // One button is added for each row, in table order. `OnClickBtn` relies on this to get from a
    // button's position to its row.
    AddMateButton(mate);
    if (mate.ID == Player::Instance().CurMateSelect()) equipped = gameMateList.back();
  }
  // If no row matches the selected mate, `equipped` is empty, isn't found in the list, and nothing
  // is opened.
  OnClickBtn(equipped);
}

void GameMatePanel::AddMateButton(const GameMateDefine& mate) {
  const ObjectRef button = gameMateList.emplace_back(buttonPoint->ChildAt(0)->Instantiate(buttonPoint));
  button->SetName(mate.name);
  button->ChildAt(kGreyIcon)->GetInChildren<engine::Image>()->sprite = LoadSprite(mate.iconName + "Gray");
  button->ChildAt(kColourIcon)->GetInChildren<engine::Image>()->sprite = LoadSprite(mate.iconName);
  button->Get<engine::Button>()->clicked.Add(this, [this, button] { OnClickBtn(button); });
  button->SetActive(true);
  ShowSelected(*button, false);
  CheckShowRedPoint(mate.ID, button);
}

void GameMatePanel::CheckShowRedPoint(int mateId, ObjectRef button) {
  const GameMateDefine* mate = Tables().GetGameMateByID(mateId);
  button->ChildAt(kRedPoint)->SetActive(mate && std::ranges::any_of(mate->equipments, mates::HasPending));
}

void GameMatePanel::OnClickBtn(ObjectRef button) {
  constexpr float kFirstMateContentY = 210;
  const auto found = std::ranges::find(gameMateList, button);
  if (found == gameMateList.end()) return;
  mates::PlaySound("UI_BUTTON");
  // Clicking the shown mate again plays the sound but doesn't restart the arrivals or rebuild the
  // model.
  if (button == preSelect) return;
  if (preSelect) ShowSelected(*preSelect, false);
  ShowSelected(*button, true);
  preSelect = button;

  const GameMateDefine& mate = Tables().GameMate[found - gameMateList.begin()];
  // The mate with ID 0 has its own content height, and the others return to the one read in
  // `OnCreate`.
  content->SetLocalPosition({contentPos.x, mate.ID == 0 ? kFirstMateContentY : contentPos.y, contentPos.z});
  InitEquipmentState(mate);
  button->ChildAt(kRedPoint)->SetActive(false);
  CreatMateModel(mate.ID);
}

void GameMatePanel::OnClickBtnChange(ObjectRef arrow) {
  const auto shown = std::ranges::find(gameMateList, preSelect) - gameMateList.begin();
  // With four mates, a right click at position 3 asks for 4 and is ignored, as is a left click at
  // 0.
  const auto wanted = shown + (arrow->Name() == "Btn_left" ? -1 : 1);
  if (wanted >= 0 && wanted < std::ssize(gameMateList)) OnClickBtn(gameMateList[wanted]);
}

void GameMatePanel::CreatMateModel(int mateId) {
  if (gameMateCtrl) gameMateCtrl->Object().Destroy();
  const GameMateDefine* mate = Tables().GetGameMateByID(mateId);
  if (!mate) return;
  gameMateCtrl = engine::Spawn("Prefabs/GameMate/" + mate->name)->Get<GameMateCtrl>();
  gameMateCtrl->OnInit(mateId);
}

void GameMatePanel::InitEquipmentState(const GameMateDefine& mate) {
  constexpr float kArrivalDelay = 0.3f;
  if (!goEquipment) return;
  btnLeft->interactable = mate.ID != Tables().GameMate.front().ID;
  btnRight->interactable = mate.ID != Tables().GameMate.back().ID;
  goEquipment->SetActive(false);
  // Must be set before the broadcast below, as `SetMateInfo` does nothing without it.
  curGameMate = &mate;
  // The cells are reused for each mate, so flights of the previous one must end before the new
  // layout, or they would land on another mate's pieces.
  CancelArrivals();
  LayOutCells(mate);
  for (const Flight& flight : mDic) {
    tweenList.push_back(Tween::Delay(this, kArrivalDelay, [this, flight] { Launch(flight); }));
  }
  engine::Bus::Broadcast(mates::kMateInfoMessage);
}

void GameMatePanel::LayOutCells(const GameMateDefine& mate) {
  // The cells are made once, up to `ITEM_COUNT`, and kept for later mates. Those that a mate
  // doesn't need are hidden below, and pieces beyond that count get no cell.
  while (!mate.equipments.empty() && mateEquipmentItems.size() < ITEM_COUNT) {
    mateEquipmentItems.push_back(goEquipment->Instantiate(content)->Get<MateEquipmentItem>());
  }
  for (size_t i = 0; i < mateEquipmentItems.size(); ++i) {
    const auto cell = mateEquipmentItems[i];
    const auto* piece = i < mate.equipments.size() ? Tables().GetMateEquipmentByID(mate.equipments[i]) : nullptr;
    cell->Object().SetActive(piece != nullptr);
    if (!piece) continue;
    // The cell starts without the pending fragments, as these are shown arriving by flight.
    cell->OnInit(*piece, CheckEquipedFragment(piece->ID), mate);
    if (mates::HasPending(piece->ID)) mDic.push_back({CloneItem(piece->ID), cell});
  }
}

// With 7 fragments of which 2 are pending, this gives 5. It never goes below zero.
int GameMatePanel::CheckEquipedFragment(int equipmentId) {
  const Player& player = Player::Instance();
  return std::max(player.GetEquipmentFragments(equipmentId) - player.GetTempEquipmentFragments(equipmentId), 0);
}

GameMatePanel::ObjectRef GameMatePanel::CloneItem(int equipmentId) {
  const ObjectRef icon = goPrefabItem->Instantiate(modelTrans);
  icon->SetLocalPosition({});
  // The row is used without a check, so the id must exist in the table. `LayOutCells` calls this
  // only for rows it has found.
  icon->ChildAt(0)->Get<engine::Image>()->sprite = LoadSprite(Tables().GetMateEquipmentByID(equipmentId)->iconName);
  return icon;
}

void GameMatePanel::RandomPos(ObjectRef icon) {
  constexpr float kScatter = 100;
  // Moves the icon up to 100 units either way on both axes, so that icons which all start at the
  // model's origin spread out.
  const engine::Vec3 offset{engine::Random::Range(-kScatter, kScatter), engine::Random::Range(-kScatter, kScatter), 0};
  icon->SetLocalPosition(icon->LocalPosition() + offset);
}

void GameMatePanel::Launch(const Flight& flight) {
  constexpr float kFlightSeconds = 0.5f;
  RandomPos(flight.icon);
  flight.icon->SetActive(true);
  const float appearSeconds = flight.icon->Get<engine::ClipPlayer>()->Play("GameMatePanelItemAppear");
  // The move waits for the appear clip. If that clip lasts 0.4 seconds, the icon lands 0.3 + 0.4 +
  // 0.5 = 1.2 seconds after the layout. The cell's position is read now, so the target doesn't
  // follow a cell that moves later.
  tweenList.push_back(Tween::Move(flight.icon, flight.cell->Object().Position(), kFlightSeconds)
                          .After(appearSeconds)
                          .Then(this, [this, flight] { Land(flight); }));
}

void GameMatePanel::Land(const Flight& flight) {
  const float lightSeconds = flight.icon->Get<engine::ClipPlayer>()->Play("GameMatePanelItemLight");
  flight.cell->OnReceiveFragment();
  // The icon is only hidden, as `mDic` still holds it and `CancelArrivals` destroys it later.
  tweenList.push_back(Tween::Delay(this, lightSeconds, [icon = flight.icon] { icon->SetActive(false); }));
}

void GameMatePanel::CancelArrivals() {
  // Tweens are cancelled before the icons are destroyed, so that none goes on to move or play a
  // destroyed icon. Both lists are left empty for the next layout.
  for (const Tween& tween : std::exchange(tweenList, {})) tween.Cancel();
  for (const Flight& flight : std::exchange(mDic, {})) flight.icon->Destroy();
}

void GameMatePanel::SetMateInfo() {
  if (!curGameMate) return;
  const GameMateDefine& mate = *curGameMate;
  const int pieces = static_cast<int>(mate.equipments.size());
  const bool wasOwned = mates::IsOwned(mate.ID);
  // An owned mate counts as complete whatever its fragments say. Otherwise 4 complete pieces of 5
  // give (4/5) in grey, and the fifth makes the mate owned.
  const int complete = wasOwned ? pieces : static_cast<int>(std::ranges::count_if(mate.equipments, mates::IsComplete));
  const bool owned = complete == pieces;
  // `wasOwned` is read before the state is saved, so the sound and the save happen once, not again
  // with each later message.
  if (owned && !wasOwned) {
    Player::Instance().SetMateState(mate.ID, corvane::data::MateState::MateOwn);
    mates::PlaySound("SE_SCORE_SHOW");
  }
  const bool equipped = wasOwned && mate.ID == Player::Instance().CurMateSelect();
  goLocked->Object().SetActive(!owned);
  btnEquip->Object().SetActive(owned && !equipped);
  goEquiped->SetActive(equipped);
  textCount->colour = owned ? kOwnedColour : kCollectingColour;
  textCount->text = engine::Format("({0}/{1}) {2}", complete, pieces, mates::RowText(mate.skillDescription));
}

void GameMatePanel::OnClickEquip() {
  mates::PlaySound("SE_GOLDMEDALCLEAR");
  // Needs a current mate, which `InitEquipmentState` sets. The button and the mark are switched
  // directly below, without a new count of the pieces.
  Player::Instance().SetCurMateSelect(curGameMate->ID);
  btnEquip->Object().SetActive(false);
  goEquiped->SetActive(true);
}

void GameMatePanel::OnClickBack() {
  mates::PlaySound("UI_BUTTON");
  // The lobby reopens the tab that it remembers, which would lead straight back here.
  UIManager::preBtnType = UIBtnType::Max;
  // The callback captures nothing, so it doesn't depend on this panel outliving the change of
  // scene.
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(
      SceneName::GameScene, Qel::Loader::ResCacheMode::Prefab, {},
      {nullptr, [](const std::string&) { FramerateController::preScene = SceneName::SplashScene; }});
}
