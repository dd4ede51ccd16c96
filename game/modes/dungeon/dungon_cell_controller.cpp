/*
 * Draws one map cell from its own copy of the cell's data. InitData places the cell and starts its
 * floating; RefreshCell clears the old look and builds the one for the new state. A press counts
 * only in the Select state and opens the panel that fits the kind. BrokenCell drops the data
 * first, which ends presses, and then melts the object away.
 */
#include "game/modes/dungeon/dungon_cell_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "game/core/game.h"
#include "game/modes/dungeon/dungon_bullets_panel.h"
#include "game/modes/dungeon/dungon_level_enter_panel.h"
#include "game/modes/dungeon/dungon_weapon_panel.h"
#include "game/ui/animation/ui_fly_currency.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/kit/self_tweens.h"
#include "game/ui/toasts/alert_tips.h"

ENGINE_REGISTER(DungonCellController, OnPressOpenBtn);

using Type = DungonManager::DungonType;
using State = DungonCell::State;

namespace {

constexpr float kFlagFlightSeconds = 1;
constexpr float kMeltSeconds = 3;

// Returns the object to its rest position before the tween takes its start, so repeated refreshes
// do not let it drift.
void Restart(const engine::Ref<ludra::TweenMoveRectTransformOffset>& tween, engine::Vec2 rest) {
  if (!tween) return;
  engine::RectTransform::Of(tween->Object()).SetAnchoredPosition(rest);
  tween->SetInitPos();
  tween->Play();
}

// Stops before repositioning, otherwise the running tween could move the object off its rest
// position again.
void Halt(const engine::Ref<ludra::TweenMoveRectTransformOffset>& tween, engine::Vec2 rest) {
  if (!tween) return;
  tween->Stop();
  engine::RectTransform::Of(tween->Object()).SetAnchoredPosition(rest);
}

}  // namespace

int DungonCellController::KindIconIndex(const DungonCell& cell) {
  switch (Type{cell.dungonType}) {
    case Type::Shotgun: return 1;
    case Type::GunFactory: return 2;
    case Type::Bullet: return 3;
    case Type::BossSniper:
    // Boss boxes follow the four fixed icons: box 1 gives 4, box 2 gives 5.
    case Type::BossShootgun: return cell.boxIndex + 3;
    // Sniper cells use icon 0, and so would the born cell, which is why RefreshCell asks for no
    // icon there.
    default: return 0;
  }
}

void DungonCellController::OnCreate() {
  openBtn->clicked.Add(this, [this] { OnPressOpenBtn(); });
  mCellMove = Get<ludra::TweenMoveRectTransformOffset>();
  mStandMove = standEffect->Get<ludra::TweenMoveRectTransformOffset>();
  mSelectMove = selectEffect->Get<ludra::TweenMoveRectTransformOffset>();
  // The rest positions are taken here, before this class starts a tween, because Restart and Halt
  // return to them.
  flagRest = engine::RectTransform::Of(*standEffect).AnchoredPosition();
  selectRest = engine::RectTransform::Of(*selectEffect).AnchoredPosition();
  if (flyCanvas) flyCanvas->SetActive(false);
}

void DungonCellController::OnDestroy() {
  // Both delayed actions call back into this component, so they end with it.
  melting.Stop();
  flagFlight.Cancel();
}

void DungonCellController::InitData(const DungonCell& cell) {
  constexpr float kLatestStart = 0.5f, kShortest = 2.5f, kLongest = 3.5f, kLowest = 10, kHighest = 15;
  if (mCellMove) {
    // Random delay, duration and height keep neighbouring cells from floating in step.
    mCellMove->delay = engine::Random::Range(0.0f, kLatestStart);
    mCellMove->during = engine::Random::Range(kShortest, kLongest);
    mCellMove->offset = {0, engine::Random::Range(kLowest, kHighest)};
  }
  // The position has to be set before SetInitPos and Play below, so that the floating starts from
  // the cell's place on the map.
  engine::RectTransform::Of(Object()).SetAnchoredPosition({cell.pos.x, cell.pos.y});
  RefreshCell(&cell);
  if (mCellMove) {
    mCellMove->SetInitPos();
    mCellMove->Play();
  }
}

void DungonCellController::StopTweens() {
  Halt(mSelectMove, selectRest);
  Halt(mStandMove, flagRest);
}

void DungonCellController::RefreshCell(const DungonCell* cell) {
  // Null leaves the present look and data as they are.
  if (!cell) return;
  mCell = *cell;
  // The flight goes before HideCellInfo, which puts the flag back at rest; a flight still running
  // would pull it away again.
  flagFlight.Cancel();
  // Everything is switched off first, so the cases below only switch on what their state needs.
  HideCellInfo();
  const bool born = Type{cell->dungonType} == Type::Born;
  switch (cell->state) {
    case State::Stand:
      floorBg->sprite = floor_cur;
      standEffect->SetActive(true);
      Restart(mStandMove, flagRest);
      break;
    case State::Select:
      selectEffect->SetActive(true);
      Restart(mSelectMove, selectRest);
      floorBg->sprite = floor_next;
      if (!born) ShowKindIconByType(false);
      break;
    case State::CanSee:
      if (!born) ShowKindIconByType(true);
      floorBg->sprite = floor_after;
      break;
    case State::Other: {
      const bool plainBattle = Type{cell->dungonType} == Type::Sniper || Type{cell->dungonType} == Type::Shotgun;
      // Cells without a level that are neither plain battles nor the start, such as a gun factory,
      // show their gray icon even from afar. Other cells in this state stay blank.
      if (cell->levelID == 0 && !plainBattle && !born) ShowKindIconByType(true);
      floorBg->sprite = floor_after;
      break;
    }
    // Keeps the floor sprite it had, now without flag or icons.
    case State::Passed: break;
  }
}

void DungonCellController::HideKindIcon() {
  for (const auto& list : {&kindIcons, &kindIcons_gray, &goFxStar}) {
    for (const auto& icon : *list) {
      // The lists may hold empty entries.
      if (icon) icon->SetActive(false);
    }
  }
}

void DungonCellController::ShowKindIconByType(bool isGray) {
  if (!mCell) return;
  // Only a boss shown in colour gets a star. Boxes count from 1 and the list from 0, so box 1
  // lights entry 0; a box outside the list gets none.
  if (mCell->IsBoss() && !isGray && mCell->boxIndex >= 1 && mCell->boxIndex <= std::ssize(goFxStar)) {
    goFxStar[mCell->boxIndex - 1]->SetActive(true);
  }
  const int index = KindIconIndex(*mCell);
  // Both lists must reach the index: box 2 needs index 5, hence at least six entries in each, or
  // no icon shows.
  if (index >= std::ssize(kindIcons) || index >= std::ssize(kindIcons_gray)) return;
  // The coloured icon is on in both cases; gray adds its counterpart rather than replacing it.
  kindIcons[index]->SetActive(true);
  kindIcons_gray[index]->SetActive(isGray);
}

void DungonCellController::OnPressOpenBtn() {
  // After BrokenCell there is no data, so a press on a melting cell ends here too.
  if (!mCell || mCell->state != State::Select) return;
  const Type type{mCell->dungonType};
  // Battles are tested first; a kind that matches none of these tests does nothing.
  if (mCell->IsBattle()) return EnterLevel();
  if (type == Type::GunFactory) return EnterGunFactory();
  if (type == Type::Bullet) return OpenBulletBox();
}

void DungonCellController::OpenBulletBox() {
  const auto panel = engine::Spawn("Prefabs/UI/DungonBulletsPanel")->Get<DungonBulletsPanel>();
  engine::Bus::Broadcast(DungonManager::kShowGunsMessage);
  panel->OnInitBySupply(mCell->infoID, mCell->rowNum);
}

void DungonCellController::EnterGunFactory() {
  engine::Spawn("Prefabs/UI/DungonWeaponPanel")->Get<DungonWeaponPanel>()->OnInitData(mCell->infoID, mCell->rowNum);
}

void DungonCellController::EnterLevel() {
  // Without bullets the press ends in a tip, and the enter panel is not spawned.
  if (DungonManager::Instance().IsEmptyBullet()) {
    return AlertTips::ShowTips(Translated("You have to no bullet for battle!"));
  }
  engine::Spawn("Prefabs/UI/DungonLeveLEnter")
      ->Get<DungonLevelEnterPanel>()
      ->OnInit(mCell->levelID, mCell->infoID, mCell->rowNum, mCell->dungonType);
}

void DungonCellController::BrokenCell() {
  // Emptying the data also makes GetCell() report no cell while the object is still melting.
  mCell.reset();
  if (mCellMove) mCellMove->Stop();
  HideCellInfo();
  if (floorBg->Object().ChildCount() > 0) floorBg->Object().ChildAt(0)->SetActive(false);
  openBtn->interactable = false;
  if (meltMat) floorBg->material = meltMat;
  // Material and clip are both optional; the object is destroyed after kMeltSeconds with or
  // without them.
  if (const auto clips = Get<engine::ClipPlayer>(); clips && clips->Has("Melt")) clips->Play("Melt");
  melting = corvane::Game::DelayedCall(this, [this] { Object().Destroy(); }, kMeltSeconds);
}

void DungonCellController::HideCellInfo() {
  StopTweens();
  selectEffect->SetActive(false);
  standEffect->SetActive(false);
  HideKindIcon();
}

void DungonCellController::StandFlagMove(engine::Vec3 to, engine::Action<> callback) {
  // The idle movement has to stop, or it and the flight would both set the flag's position.
  if (mStandMove) mStandMove->Stop();
  flagFlight.Cancel();
  flagFlight = engine::Tween::Move(standEffect, to, kFlagFlightSeconds).Then(this, [this, callback] {
    if (mStandMove) {
      // The idle movement resumes from where the flag landed, not from flagRest; the callback
      // comes after that, so it may refresh the cell and have the last word.
      mStandMove->SetInitPos();
      mStandMove->Play();
    }
    callback();
  });
}

engine::Vec3 DungonCellController::GetStandFlagPos() const { return standEffect->Position(); }

engine::Vec2 DungonCellController::GetCellPos() const { return engine::RectTransform::Of(Object()).AnchoredPosition(); }
