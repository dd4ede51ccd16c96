/*
 * Runs the dungeon map screen: it builds a widget for each cell of the manager's map, scrolls the
 * map and the gun row, counts down to the next map and plays the arrival on a new cell. OnCreate
 * hooks up buttons and bus messages, OnFirstFrame decides whether the old map still holds and
 * settles a battle just won, and OnFrame eases towards the targets that clicks and drags have set.
 * Cell states live in DungonManager; the widgets in cellList and cellDict are redrawn from them.
 * When mLeftTime runs out, RefreshAllUI rebuilds the lot.
 */
#include "game/modes/dungeon/dungon_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/core.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/modes/dungeon/dungon_cell_controller.h"
#include "game/modes/dungeon/dungon_own_weapon_item_ctrl.h"
#include "game/ui/animation/ui_currency_text_change.h"
#include "game/ui/animation/ui_fly_currency.h"

ENGINE_REGISTER(DungonController, OnClickLeftBtn, OnClickRightBtn, OnClickBtnGun, OnClickCloseWeapon, OpenTips,
                CloseTips, OnPressBackBtn, QuitToMain, OnClickBtnTalent, OnPressOpenBoxBtn, OnPressCloseBoxBtn);

using corvane::Player;
using State = DungonCell::State;

namespace {

constexpr int kTipsText = 30001, kCompleteText = 30005, kCountdownText = 45001;
/// The first countdown text, before the language's own takes over.
constexpr std::string_view kFirstCountdown = "Expirte Time：{0}";
/// Other languages show their own wording from the first frame.
std::string FirstCountdown() {
  if (engine::Device::SystemLanguage() == engine::Language::English) return std::string(kFirstCountdown);
  return Global::GetLanguage(kCountdownText, kFirstCountdown);
}
// Farthest the map's target may be dragged past limitMaxHeight before OnDrag holds it.
constexpr float kOverPull = 150;
constexpr float kCloudStretch = 60;
// Taken off once a frame, however long the frame is: a cloud stretched by the full 60 is back at
// rest after 6 frames.
constexpr float kCloudShrinkPerFrame = 10;
// Also per frame: a full over-pull of 150 is wound back in 8 frames, the last step being cut to
// 10.
constexpr float kSpringPerFrame = 20;
constexpr float kSpringSpeed = 3;
// Lerp closes just a part of the gap each frame, so a value this near its target counts as
// arrived.
constexpr float kNear = 0.1f;

engine::Asset<engine::ObjectTemplate> LoadTemplate(std::string_view path) {
  return QelCore::Core::ResLoader->Load(path);
}

}  // namespace

engine::RectTransform& DungonController::Content() const { return engine::RectTransform::Of(*cellParent); }

void DungonController::OnCreate() {
  closePassLevelBtn->clicked.Add(this, [this] { QuitToMain(); });
  openTipsBtn->clicked.Add(this, [this] { OpenTips(); });
  closeTipsBtn->clicked.Add(this, [this] { CloseTips(); });
  closeTipsMask->clicked.Add(this, [this] { CloseTips(); });
  openAwardBoxBtn->clicked.Add(this, [this] { OnPressOpenBoxBtn(); });
  closeAwardBoxBtn->clicked.Add(this, [this] { OnPressCloseBoxBtn(); });
  backBtn->clicked.Add(this, [this] { OnPressBackBtn(); });
  btnWeaponClose->clicked.Add(this, [this] { OnClickCloseWeapon(); });
  btnGun->clicked.Add(this, [this] { OnClickBtnGun(); });
  btnTalent->clicked.Add(this, [this] { OnClickBtnTalent(); });
  gunContent->SetActive(false);
  btnWeaponClose->Object().SetActive(false);
  flyCanvas->SetActive(false);
  btnTalent->Object().SetActive(false);
  // These four listeners stay until OnDestroy removes them by name, so a message added here has to
  // be added to the list there too.
  engine::Bus::ListenPermanently(DungonManager::kRefreshCellMessage, this,
                                 [this](int reached, int previous) { OnRefreshDungonCell(reached, previous); });
  engine::Bus::ListenPermanently(DungonManager::kRefreshBulletsMessage, this, [this] { ResetOwnGunBullets(); });
  engine::Bus::ListenPermanently(DungonManager::kAddGunMessage, this, [this](int weaponID) { AddOwnGun(weaponID); });
  engine::Bus::ListenPermanently(DungonManager::kShowGunsMessage, this, [this] { ShowWeaponContent(); });
  mCostPoint = GetCostPoint();
  // The resting height is measured once, before any drag can stretch the cloud; EaseMap shrinks
  // back to it and HandleCloudState limits the stretch by it.
  if (cloudTrans) cloudTransheight = engine::RectTransform::Of(*cloudTrans).Height();
}

void DungonController::OnDestroy() {
  for (const std::string_view name : {DungonManager::kRefreshCellMessage, DungonManager::kRefreshBulletsMessage,
                                      DungonManager::kAddGunMessage, DungonManager::kShowGunsMessage}) {
    engine::Bus::Remove(name, this);
  }
  // The delayed calls of the boss box work on this screen's widgets, so they must not outlive it.
  cor1.Stop();
  cor2.Stop();
}

void DungonController::OnFirstFrame() {
  DungonManager& dungeon = DungonManager::Instance();
  Player& save = Player::Instance();
  boxCanvas->SetActive(false);
  tips->SetActive(false);
  passLvPanel->SetActive(false);
  dungonTips->text = Global::GetLanguage(kTipsText);
  completeText->text = Global::GetLanguage(kCompleteText);

  // The order matters: ReadLeftTime tells BuildDungon whether to make a new map, and the final
  // boss can be judged once that map is there.
  const bool refresh = ReadLeftTime();
  dungeon.BuildDungon(refresh);
  const int waiting = save.GetLastDungonLevelCellInfoID();
  if (dungeon.IsPassFinalBoss()) {
    // Nothing waits on a map that is over, and leaving it set would bring the screen back after every battle.
    if (waiting > 0) save.SetLastDungonLevelCellInfoID(0);
    ShowPassPanel();
    return;
  }
  ShowMap();
  textGolds->RefreshCurrency(save.Dollars());
  textTalentPoint->RefreshCurrency(save.GetTalentPoint());
  // ShowMap has to come first, as the return from battle needs the cell widgets and standInfoID
  // that it sets up.
  if (waiting > 0) ReturnFromBattle(waiting, refresh);
}

// A stored refresh time of 0 means that no period has begun. With 300 seconds left of a begun
// period mLeftTime becomes 300 and the map stays; with none left, or none begun, mLeftTime becomes
// a full period and the answer is true.
bool DungonController::ReadLeftTime() {
  const bool begun = Player::Instance().GetDungonRefreshTime() != 0;
  mLeftTime = DungonManager::SecondsLeftInPeriod();
  if (begun && mLeftTime > 0) return false;
  mLeftTime = DungonManager::DungonRefreshTime;
  return true;
}

// Can run again on a live screen, because the old guns and cells are cleared before new ones are
// made. The position comes last: it is worked out from the new cell widgets, and does nothing
// while cellList is empty.
void DungonController::ShowMap() {
  standInfoID = Player::Instance().GetDungonStandInfoID();
  ClearAllGun();
  ShowOwnGun();
  Content().SetHeight(static_cast<float>(DungonManager::Instance().bgHeight));
  ClearCell();
  CreateCells();
  ShowCountdown(FirstCountdown());
  CaculateStandIndexPos();
}

void DungonController::ReturnFromBattle(int wonCell, bool mapIsNew) {
  DungonManager& dungeon = DungonManager::Instance();
  // Level and widget are looked up before the arrival below starts to change the map.
  const int levelID = dungeon.GetLevelIDByInfoID(wonCell);
  const engine::Ref<DungonCellController> widget = CellWidget(wonCell);
  // On a fresh map the won cell belongs to the period that is over, so nothing is marked as
  // finished and the flag stays where it is.
  if (!mapIsNew) {
    dungeon.FinishBattleLevelCell(wonCell);
    OnRefreshDungonCell(wonCell, standInfoID);
  }
  // Cleared before the awards are shown, so that opening the screen again does not settle the same
  // battle twice.
  Player::Instance().SetLastDungonLevelCellInfoID(0);
  // The assignment is meant: the award is kept in the member until the player opens or closes the
  // box, and the test asks whether there is one.
  if (bossAward = dungeon.GenerateBossAward(wonCell); bossAward) {
    const DungonCell* boss = dungeon.GetDungonDict().Find(wonCell);
    const int box = boss ? boss->boxIndex : 0;
    // boxIndex counts from 1, so box 2 takes boxPictures[1]. A missing cell gives 0 and leaves the
    // picture as it is.
    if (boxChest && box >= 1 && box <= std::ssize(boxPictures)) boxChest->sprite = boxPictures[box - 1];
    return OpenBoxCanvas();
  }
  if (widget) FlyAward(ParseLevelAward(levelID), widget);
}

void DungonController::ShowPassPanel() {
  passLvPanel->SetActive(true);
  // TickCountdown stops at 0 without rebuilding, so the panel is not replaced by a new map while
  // it is open.
  mLeftTime = 0;
  expiredTime->text = "";
}

void DungonController::ShowCountdown(std::string_view format) {
  expiredTime->text = engine::Format(format, corvane::Utils::ParseTimeSeconds(mLeftTime, true));
  // Holds the moment of the last redraw, not a difference; the next second is measured from here.
  mLastDelta = engine::Time::Real();
}

// Each widget goes into cellList, which keeps the order of the map, and into cellDict, which finds
// it by id. Code that drops a cell has to take it out of both.
void DungonController::CreateCells() {
  for (auto& [id, cell] : DungonManager::Instance().GetDungonDict()) {
    const auto widget = cellPrefab->Instantiate(cellParent);
    widget->SetActive(true);
    widget->SetLocalScale(engine::Vec3(1));
    const auto controller = widget->Get<DungonCellController>();
    controller->InitData(cell);
    cellList.push_back(controller);
    cellDict[id] = controller;
  }
  // Lower cells are drawn over higher ones, and all of them over the valley behind.
  const int n = static_cast<int>(cellList.size());
  const int behind = cellParent->ChildCount() - n;
  // With 3 cells and 1 other child, behind is 1 and the cells get the indexes 3, 2 and 1, so the
  // first cell ends up on top.
  for (int i = 0; i < n; ++i) cellList[i]->Resort(behind + n - 1 - i);
}

// Null both for an unknown id and for a widget that is already gone. Callers use this as their
// test for whether a cell is still on the screen.
engine::Ref<DungonCellController> DungonController::CellWidget(int infoID) const {
  const auto* found = cellDict.Find(infoID);
  return found && *found ? *found : engine::Ref<DungonCellController>();
}

void DungonController::OnFrame() {
  const float delta = engine::Time::Delta();
  if (Player::Instance().GetTalentPoint() >= mCostPoint && !btnTalent->Object().IsActive()) {
    btnTalent->Object().SetActive(true);
  }
  TickCountdown();
  ScrollGuns(delta);
  EaseMap(delta);
}

// ShowCountdown restarts the one-second wait. At zero RefreshAllUI sets a full period again, so
// the count goes on with the new map.
void DungonController::TickCountdown() {
  if (mLeftTime <= 0 || engine::Time::Real() - mLastDelta < 1) return;
  --mLeftTime;
  ShowCountdown(Global::GetLanguage(kCountdownText, "Expirte Time:{0}"));
  if (mLeftTime <= 0) RefreshAllUI();
}

void DungonController::ScrollGuns(float delta) {
  if (!mIsScroll) return;
  auto& guns = engine::RectTransform::Of(*gunParent);
  const engine::Vec2 at = guns.AnchoredPosition();
  // The step is a share of what is left: at speed 10 and 60 frames a second about a sixth, so the
  // row slows down as it arrives.
  const float x = engine::Lerp(at.x, mScrollTargetPosX, scrollSpeed * delta);
  guns.SetAnchoredPosition({x, at.y});
  if (std::abs(x - mScrollTargetPosX) < kNear) mIsScroll = false;
}

// Three movements share this step: the map following targetPos, the cloud shrinking, and the
// target springing back from an over-pull. The last two wait for isEndDrag, so a finger still
// holding the map is not worked against. Target and limit both start at 0, so nothing moves before
// the first drag.
void DungonController::EaseMap(float delta) {
  engine::RectTransform& content = Content();
  if (mIsDragBg) {
    const engine::Vec2 at = content.AnchoredPosition();
    const float y = engine::Lerp(at.y, targetPos.y, dragSpeed * delta);
    content.SetAnchoredPosition({at.x, y});
    if (std::abs(y - targetPos.y) < kNear) {
      content.SetAnchoredPosition(targetPos);
      mIsDragBg = false;
    }
  }
  if (cloudTrans && isEndDrag) {
    auto& cloud = engine::RectTransform::Of(*cloudTrans);
    if (cloud.Height() > cloudTransheight)
      cloud.SetHeight(std::max(cloudTransheight, cloud.Height() - kCloudShrinkPerFrame));
  }
  if (targetPos.y < limitMaxHeight && isEndDrag) {
    // The easing may have come to rest before the finger let go; it follows the target back up to the limit.
    targetPos.y = std::min(targetPos.y + kSpringPerFrame, limitMaxHeight);
    mIsDragBg = true;
    const engine::Vec2 at = content.AnchoredPosition();
    content.SetAnchoredPosition({at.x, engine::Lerp(at.y, limitMaxHeight, kSpringSpeed * delta)});
  }
}

void DungonController::RefreshAllUI() {
  // The new map has to exist before ShowMap, which reads the cells, the height and the stand cell
  // from it.
  DungonManager::Instance().BuildDungon(true);
  mLeftTime = DungonManager::DungonRefreshTime;
  ShowMap();
  bossAward.reset();
}

// Makes one item for each weapon in the saved bullets. The template is loaded once and kept, and
// AddOwnGun does nothing until it is there.
void DungonController::ShowOwnGun() {
  if (!ownGunPrefab) ownGunPrefab = LoadTemplate("Prefabs/UI/DungonOwnWeaponItem");
  if (!ownGunPrefab) return;
  for (const auto& [weaponID, used] : Player::Instance().GetDungonBullets()) ownGuns.push_back(MakeOwnGun(weaponID));
}

void DungonController::AddOwnGun(int weaponID) {
  if (!ownGunPrefab || !Tables().GetWeaponByid(weaponID)) return;
  const auto gun = MakeOwnGun(weaponID);
  // The new gun goes to the front of the row and of ownGuns alike, so the two keep the same order.
  gun->Object().SetAsFirstSibling();
  ownGuns.insert(ownGuns.begin(), gun);
}

// Leaves the item out of ownGuns, because the callers put it at different ends: ShowOwnGun at the
// back, AddOwnGun at the front.
engine::Ref<DungonOwnWeaponItemCtrl> DungonController::MakeOwnGun(int weaponID) {
  const auto item = ownGunPrefab->Instantiate(gunParent);
  item->SetName(std::to_string(weaponID));
  const auto controller = item->Get<DungonOwnWeaponItemCtrl>();
  controller->InitData(weaponID);
  return controller;
}

void DungonController::ClearAllGun() {
  for (const auto& gun : ownGuns) {
    if (gun) gun->Object().Destroy();
  }
  ownGuns.clear();
}

void DungonController::ClearCell() {
  for (const auto& cell : cellList) {
    if (cell) cell->Object().Destroy();
  }
  cellList.clear();
  cellDict.clear();
}

void DungonController::ResetOwnGunBullets() {
  if (!gunContent->IsActive()) return;
  for (const auto& gun : ownGuns) {
    if (gun) gun->ResetBullets();
  }
}

// Shows the panel alone and leaves the close button as it was; the gun button or a drag on the map
// hides the panel again.
void DungonController::ShowWeaponContent() { gunContent->SetActive(true); }

void DungonController::OnClickBtnGun() {
  const bool show = !gunContent->IsActive();
  gunContent->SetActive(show);
  btnWeaponClose->Object().SetActive(show);
}

void DungonController::OnClickCloseWeapon() {
  gunContent->SetActive(false);
  btnWeaponClose->Object().SetActive(false);
}

// Moves the row one gun further, as long as four places stay filled. With 6 guns the lowest
// position is (4 - 6) * 140 = -280, so two clicks from 0 are taken and a third is refused. With
// four guns or fewer no click is taken.
void DungonController::OnClickLeftBtn() {
  if (mIsScroll) return;
  const float target = engine::RectTransform::Of(*gunParent).AnchoredPosition().x - gunWidth;
  // The count is cast before the subtraction, since an unsigned result would wrap round with more
  // than four guns.
  if (target < (kGunsShown - static_cast<float>(ownGuns.size())) * gunWidth) return;
  mScrollTargetPosX = target;
  mIsScroll = true;
}

void DungonController::OnClickRightBtn() {
  if (mIsScroll) return;
  // 0 is the start of the row, so a click there leaves it in place.
  mScrollTargetPosX = std::min(engine::RectTransform::Of(*gunParent).AnchoredPosition().x + gunWidth, 0.0f);
  mIsScroll = true;
}

// Moves the stand flag from one cell to another. The states change at once, while the widgets are
// redrawn when the flag lands. Nothing happens unless both cells have a widget.
void DungonController::OnRefreshDungonCell(int gotoCellInfoID, int preStandInfoID) {
  const auto reached = CellWidget(gotoCellInfoID), previous = CellWidget(preStandInfoID);
  if (!reached || !previous) return;
  DungonManager& dungeon = DungonManager::Instance();
  dungeon.RefreshDungonCellData(preStandInfoID, State::Passed);
  const DungonCell* cell = dungeon.RefreshDungonCellData(gotoCellInfoID, State::Stand);
  standInfoID = gotoCellInfoID;
  // The lists belong to the table row, so they outlive the cell.
  const std::span<const int> broken = cell->brokenCellIndex, linked = cell->linkCellIndex, seen = cell->seeCellIndex;
  ArriveInModel(broken, linked, seen);
  reached->HideCellInfo();
  // The flag takes time, and the map may be rebuilt meanwhile, so the callback keeps ids and looks
  // up widgets and cells again instead of holding on to them. Broken cells go first, so the two
  // later steps skip them.
  previous->StandFlagMove(reached->GetStandFlagPos(), {this, [=, this] {
                                                         const auto& cells = DungonManager::Instance().GetDungonDict();
                                                         if (const auto before = CellWidget(preStandInfoID)) {
                                                           before->RefreshCell(cells.Find(preStandInfoID));
                                                         }
                                                         const auto there = CellWidget(gotoCellInfoID);
                                                         if (!there) return;
                                                         there->RefreshCell(cells.Find(gotoCellInfoID));
                                                         ShowBrokenCell(broken);
                                                         ShowSelectedCell(linked);
                                                         ShowSeeCell(seen);
                                                       }});
}

// The map changes at once, and only the cells' widgets wait for the flag: a screen that is left while the flag is on
// its way would otherwise forget the breaks and the new ways on.
void DungonController::ArriveInModel(std::span<const int> broken, std::span<const int> linked,
                                     std::span<const int> seen) {
  DungonManager& dungeon = DungonManager::Instance();
  for (const int id : broken) {
    if (CellWidget(id)) dungeon.RemoveBrokenCellData(id);
  }
  for (const int id : linked) {
    if (CellWidget(id)) dungeon.RefreshDungonCellData(id, State::Select);
  }
  // Linked cells are done before seen ones, and here just cells in Other are raised. An id in both
  // lists therefore stays Select and is not set back to CanSee.
  for (const int id : seen) {
    const DungonCell* cell = dungeon.GetDungonDict().Find(id);
    if (CellWidget(id) && cell && cell->state == State::Other) dungeon.RefreshDungonCellData(id, State::CanSee);
  }
}

void DungonController::ShowBrokenCell(std::span<const int> cells) {
  for (const int id : cells) {
    const auto widget = CellWidget(id);
    if (!widget) continue;
    DungonManager::Instance().RemoveBrokenCellData(id);
    widget->BrokenCell();
    // Once out of both containers the cell is gone for CellWidget, and the scroll range no longer
    // measures from it.
    cellDict.erase(id);
    std::erase(cellList, widget);
  }
}

void DungonController::ShowSelectedCell(std::span<const int> cells) {
  DungonManager& dungeon = DungonManager::Instance();
  for (const int id : cells) {
    const auto widget = CellWidget(id);
    const DungonCell* cell = dungeon.GetDungonDict().Find(id);
    if (!widget || !cell) continue;
    // After ArriveInModel the state is already Select and the cell is just drawn; otherwise the
    // state is set here first.
    widget->RefreshCell(cell->state == State::Select ? cell : dungeon.RefreshDungonCellData(id, State::Select));
  }
}

void DungonController::ShowSeeCell(std::span<const int> cells) {
  DungonManager& dungeon = DungonManager::Instance();
  for (const int id : cells) {
    const auto widget = CellWidget(id);
    const DungonCell* cell = dungeon.GetDungonDict().Find(id);
    if (!widget || !cell) continue;
    if (cell->state == State::Other) cell = dungeon.RefreshDungonCellData(id, State::CanSee);
    // A cell that has got further, such as one in Select, keeps the look it has.
    if (cell->state == State::CanSee) widget->RefreshCell(cell);
  }
}

// Takes the first boss in Select, CanSee or Other as the next one, then looks for the boss whose
// boxIndex is one lower. If box 1 is passed and box 2 waits, the answer is the cell of box 1. It
// is null while box 1 itself waits, and when no boss is left.
engine::Ref<DungonCellController> DungonController::GetBossOtherBoxIndex() const {
  const DungonCell* next = nullptr;
  for (const auto& [id, cell] : DungonManager::Instance().GetDungonDict()) {
    if (cell.IsBoss() && (cell.state == State::Select || cell.state == State::CanSee || cell.state == State::Other)) {
      next = &cell;
      break;
    }
  }
  if (!next || next->boxIndex < 2) return nullptr;
  for (const auto& [id, cell] : DungonManager::Instance().GetDungonDict()) {
    if (cell.IsBoss() && cell.boxIndex == next->boxIndex - 1) return CellWidget(id);
  }
  return nullptr;
}

// Places the map by the last boss before the next one, measured from the first cell. With the
// first cell at 100, that boss at 900 and limitOffset 100, b is 900 and the map goes to -900;
// without such a boss it goes to -100.
void DungonController::CaculateStandIndexPos() {
  if (cellList.empty()) return;
  const float first = cellList.front()->GetCellPos().y;
  const auto boss = GetBossOtherBoxIndex();
  const float b = boss ? boss->GetCellPos().y + limitOffset - first : limitOffset;
  Content().SetAnchoredPosition({0, -b});
}

float DungonController::LimitMapRange() const {
  if (cellList.empty()) return 0;
  const float first = cellList.front()->GetCellPos().y;
  const auto boss = GetBossOtherBoxIndex();
  const float b = boss ? boss->GetCellPos().y + limitOffset - first : limitOffset;
  // The lowest y the map may rest at. For a background of 3000 the range is 1136 - 3000 = -1864 to
  // 0, so -900 stays and -2500 becomes -1864. std::clamp needs its bounds in order, so bgHeight
  // must be at least TargetScreenHeight.
  return std::clamp(-b, TargetScreenHeight - static_cast<float>(DungonManager::Instance().bgHeight), 0.0f);
}

std::optional<engine::Vec2> DungonController::PointerInScreen(const engine::PointerEvent& event) const {
  const auto point = engine::ScreenToLocal(*canvasRect, event.position);
  if (!point || !engine::RectTransform::Of(*canvasRect).Area().Contains(*point)) return std::nullopt;
  return point;
}

void DungonController::OnBeginDrag(const engine::PointerEvent& event) {
  if (boxCanvas->IsActive()) return;
  isEndDrag = false;
  OnClickCloseWeapon();
  // Worked out anew for each drag, because a beaten boss moves the limit.
  limitMaxHeight = LimitMapRange();
  // The gap between map and finger, which OnDrag adds to each new pointer position so that the map
  // does not jump to the finger.
  if (const auto point = PointerInScreen(event)) offset = Content().AnchoredPosition() - *point;
}

void DungonController::OnDrag(const engine::PointerEvent& event) {
  if (boxCanvas->IsActive()) return;
  const auto point = PointerInScreen(event);
  if (!point) return;
  // Sets the target and leaves the moving to EaseMap. With the map at -300 and the finger at 200
  // the offset is -500; a finger at 150 then asks for -350. Above 0 the map does not go.
  targetPos = {0, std::min(offset.y + point->y, 0.0f)};
  if (targetPos.y <= limitMaxHeight) {
    // With a limit of -900, a pull to -1100 is held at -1050.
    targetPos.y = std::max(targetPos.y, limitMaxHeight - kOverPull);
    HandleCloudState(event.delta.y);
  }
  mIsDragBg = true;
}

void DungonController::OnEndDrag(const engine::PointerEvent&) {
  if (boxCanvas->IsActive()) return;
  isEndDrag = true;
  offset = {};
}

void DungonController::HandleCloudState(float dragDelta) {
  if (!cloudTrans || dragDelta >= 0) return;
  auto& cloud = engine::RectTransform::Of(*cloudTrans);
  // dragDelta is negative here, so subtracting it makes the cloud taller: a delta of -15 adds 15,
  // up to 60 above the resting height.
  cloud.SetHeight(std::min(cloud.Height() - dragDelta, cloudTransheight + kCloudStretch));
}

// The shared way out for the back, quit and talent buttons. The bar is created and set to its page
// before this screen destroys itself.
void DungonController::Leave(bool toTalents) {
  Qel::Sound::PlayClick();
  const auto bar = UIBookMarkPanel::Create();
  if (toTalents) {
    bar->OnInitByType(UIBtnType::BtnTalent);
  } else {
    bar->OnClickBtnTargetPractice();
  }
  Object().Destroy();
}

void DungonController::OnPressBackBtn() { Leave(false); }
void DungonController::QuitToMain() { Leave(false); }
void DungonController::OnClickBtnTalent() { Leave(true); }

void DungonController::OpenTips() {
  Qel::Sound::PlayClick();
  tips->SetActive(true);
}

void DungonController::CloseTips() {
  Qel::Sound::PlayClick();
  tips->SetActive(false);
}

int DungonController::GetCostPoint() {
  const int draw = Player::Instance().GetDrawTalentCount() + 1;
  for (const corvane::TalentNumDefine& row : Tables().TalentNum) {
    if (row.drawMinCount >= draw && (row.drawMaxCount > draw || row.drawMaxCount == 0)) return row.costPoint;
  }
  return 0;
}
