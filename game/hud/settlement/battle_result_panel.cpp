/*
 * Shows how a battle ended and leads the player on to the next one. ShowWinOrLose splits the two
 * cases: a loss plays its clip and wires its buttons at once, while a win builds the path of ten
 * levels in InitProgress, then MoveStep advances the marker and RewardAnim hands over what lies
 * there. Those chains end in BtnEnabled, so clicks work only once the sequence allows it. OnCreate
 * has to run first, since it reads CurrLevel, MaxLevel and rewardMaxLevel, which together decide
 * whether a reward is still due.
 */
#include "game/hud/settlement/battle_result_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/rewards/reward_box/reward_box_viwe.h"
#include "game/rewards/slot_machine/slot_machine_view.h"
#include "game/rewards/weapon_card/reward_weapon_panel.h"
#include "game/ui/kit/shop_camera.h"

using corvane::ContrastTest;
using corvane::Player;
using engine::Tween;
using engine::Vec3;

ENGINE_REGISTER(BattleResultItem);
ENGINE_REGISTER(BattleResultPanel, OnClickReward, EnterLevelOnClick, Replay, BackBtnOnClick, CreateWeapon, CreateBox,
                CreateKeys, CreateCoins, CreateWeaponModel_10_60, CreateWeaponModel_10_90);

namespace {

constexpr std::string_view kRewardLevelKey = "REWARD_MAX_LEVEL";
constexpr int kCoinSlot = 6;
constexpr int kCoinLevel = 30;
constexpr float kBoxRise = 30;
constexpr float kPathOffset = 30;
constexpr float kStepSeconds = 0.5f;

void PlaySound(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(name); }

/// The levels of the ten shown on the path are counted from 1 to 10.
int SlotOf(int level) {
  // Levels 10 and 20 give slot 10 and level 23 gives 3; the remainder 0 stands for the tenth.
  const int slot = level % BattleResultPanel::kSlots;
  return slot == 0 ? BattleResultPanel::kSlots : slot;
}

bool Contains(const std::vector<int>& slots, int slot) { return std::ranges::find(slots, slot) != slots.end(); }

int TensReached(int maxLevel) {
  // Counts started tens: levels 1 to 10 give 1 and 11 gives 2. Level 0 counts as the first ten, so
  // that the result less one can index a list.
  return maxLevel == 0 ? 1 : static_cast<int>(std::ceil(static_cast<float>(maxLevel) / BattleResultPanel::kSlots));
}

}  // namespace

void BattleResultItem::Init(int index, SettleRewardType type) {
  Index = index;
  ItemType = type;
  Box->SetActive(type == SettleRewardType::Box);
  Key->SetActive(type == SettleRewardType::Key);
  Coin->SetActive(type == SettleRewardType::Coin);
  weapon->SetActive(type == SettleRewardType::Weapon);
}

engine::Ref<engine::SceneObject> BattleResultItem::Look() const {
  switch (ItemType) {
    case SettleRewardType::Box: return Box;
    case SettleRewardType::Key: return Key;
    case SettleRewardType::Coin: return Coin;
    // The weapon is shown as a model of its own, so there is no pair of pictures for State to
    // switch.
    case SettleRewardType::Weapon: return nullptr;
  }
  return nullptr;
}

void BattleResultItem::State(bool complete) {
  const auto look = Look();
  if (!look) return;
  // Child 0 is the look while the reward is still to be earned, child 1 the look afterwards.
  look->ChildAt(0)->SetActive(!complete);
  look->ChildAt(1)->SetActive(complete);
}

void BattleResultItem::Play() {
  switch (ItemType) {
    case SettleRewardType::Box:
      // Only the box brings its own sound; RewardAnim plays the sound for keys and coins.
      PlaySound("SE_OPEN_BOX");
      Anim->Play("BoxItemAni");
      break;
    case SettleRewardType::Coin: Anim->Play("CoinItemAin"); break;
    case SettleRewardType::Key: Anim->Play("KeyItemAni"); break;
    case SettleRewardType::Weapon: break;
  }
}

void BattleResultPanel::Verify() {
  // These are the clips that ShowWinOrLose and PlayParachuteAni start by name, so a renamed clip
  // has to be changed in both places.
  WinAnim->Require({"WinRewardAni"});
  Animation->Require({"FailAnimationNew", "WinRewardParachute"});
}

void BattleResultPanel::OnCreate() {
  constexpr int kTimed = 1;
  constexpr int kWeaponAt100 = 100, kWeaponAt50 = 50, kWeaponAt480 = 480;
  ShopCamera::Attach(Object());
  const auto& proxy = Qel::Data::PlayerProxy::Instance();
  CurrLevel = proxy.param.choosenFieldID;
  MaxLevel = proxy.maxlevel();
  indexLevel = SlotOf(MaxLevel);
  // The first test that is on decides; with none, the value already in the field stays.
  maxWeaponRewardLV = ContrastTest::weaponAwardIn10_100()   ? kWeaponAt100
                      : ContrastTest::weaponAwardIn10_50()  ? kWeaponAt50
                      : ContrastTest::weaponAwardIn10_480() ? kWeaponAt480
                                                            : maxWeaponRewardLV;
  rewardMaxLevel = engine::Preferences::GetInt(kRewardLevelKey, 0);
  if (maxWeaponRewardLV >= MaxLevel) goPath->SetLocalPosition(goPath->LocalPosition() - Vec3(0, kPathOffset, 0));
  const auto* challenge = Tables().GetChallengeDataByID(CurrLevel);
  // A level without challenge data counts as untimed and keeps the next and replay buttons.
  const bool timed = challenge && challenge->ConstraintType == kTimed;
  BtnNext->Object().SetActive(!timed);
  BtnReplay->Object().SetActive(!timed);
  BtnChallenge->Object().SetActive(timed);
}

void BattleResultPanel::OnDestroy() {
  for (const auto& tween : {TweenHandle, mTweenHandle, runningTween}) tween.Cancel();
  // The model was instantiated without a parent, so it is destroyed by hand along with the panel.
  if (curWeapon) curWeapon->Destroy();
  ReturnToMap(true);
  DoJob = {};
}

// True when the highest level has just been played and its reward is not yet recorded. With
// MaxLevel 15, replaying level 12 is not new, and neither is 15 after StoreRewardLevel.
bool BattleResultPanel::IsNewRewardLevel() const { return rewardMaxLevel < MaxLevel && MaxLevel == CurrLevel; }

bool BattleResultPanel::IsKeySlot(int slot) const { return Contains(KeyRewardLevels, slot); }

bool BattleResultPanel::IsBoxSlot(int slot) const {
  // CreateBox picks its list by the same test, so a change here belongs there as well.
  return Contains(maxWeaponRewardLV < MaxLevel ? BoxRewardLevels : BoxLVForNewVersion, slot);
}

void BattleResultPanel::ShowWinOrLose(const Qel::Data::PlayerShootParam& param, engine::Action<> tryMore) {
  ShootParam = param;
  DoJob = std::move(tryMore);
  won = param.winLose == Qel::Data::WinOrLose::Win;
  TxtDollar->text = Global::CurrencyScaleConversion(Player::Instance().Dollars());
  PlayResultSound(won, "SE_CLASSIC_RESULT_WIN");
  WinState->SetActive(won);
  FailState->SetActive(!won);
  if (!won) {
    TxtFailScore->text = std::to_string(param.score);
    Animation->Play("FailAnimationNew");
    return BtnEnabled(false);
  }
  InitProgress();
  const float entrance = WinAnim->Play("WinRewardAni");
  PlayParachuteAni(CurrLevel);
  // The marker waits for the entrance clip, whose Play returns the delay used here.
  Later(entrance, [this] { MoveStep(); });
}

void BattleResultPanel::InitProgress() {
  if (!ContrastTest::IsOpenTask()) RewardBoxOpenLevel = 999;
  DotPos.clear();
  Lines.clear();
  for (int i = 0; i < Dots->ChildCount(); ++i) DotPos.push_back(Dots->ChildAt(i)->LocalPosition());
  for (int i = 0; i < linePoint->ChildCount(); ++i) Lines.push_back(linePoint->ChildAt(i)->Get<engine::Image>());
  for (int i = 1; i < static_cast<int>(DotPos.size()); ++i) Dots->ChildAt(i)->SetActive(i <= indexLevel);
  const int lastFilled = IsNewRewardLevel() ? indexLevel - 2 : indexLevel - 1;
  for (int i = 0; i < static_cast<int>(Lines.size()); ++i) Lines[i]->fillAmount = i <= lastFilled ? 1.0f : 0.0f;

  if (NewUserRewardLevel >= MaxLevel) {
    CreateWeapon();
  } else {
    bool gunAtTheEnd = true;
    const bool anyWeaponAward = ContrastTest::weaponAwardIn10_100() || ContrastTest::weaponAwardIn10_50() ||
                                ContrastTest::weaponAwardIn10_480();
    if (maxWeaponRewardLV >= MaxLevel) {
      // The other branch is reached only when weaponAwardIn10_480 alone is on. There the list
      // decides, and an entry of 0 or less means that this ten has no gun at its end.
      if (ContrastTest::weaponAwardIn10_100() || ContrastTest::weaponAwardIn10_50() ||
          !ContrastTest::weaponAwardIn10_480()) {
        CreateWeapon();
      } else if (const int n = TensReached(MaxLevel); static_cast<int>(UIManager::rewardWeaponList.size()) >= n) {
        gunAtTheEnd = false;
        if (UIManager::rewardWeaponList[n - 1] > 0) {
          CreateWeapon();
          gunAtTheEnd = true;
        }
      }
    }
    if (MaxLevel >= RewardBoxOpenLevel) {
      if (!anyWeaponAward) {
        CreateBox();
      } else if (!gunAtTheEnd) {
        // Under a weapon test, boxes appear only in a ten without a gun.
        for (const int slot : BoxRewardLevels) AddReward(slot, SettleRewardType::Box);
      }
      // Raised before PlaceMarker runs below, so that the marker stands higher over a box.
      if (IsBoxSlot(indexLevel)) ItemOffsetY += kBoxRise;
    }
  }
  UpdateKeyUI();
  // A new level starts one slot back, which leaves MoveStep the last stretch to cover.
  PlaceMarker(IsNewRewardLevel() ? indexLevel - 1 : indexLevel);
}

engine::Ref<BattleResultItem> BattleResultPanel::AddReward(int slot, SettleRewardType type) {
  const auto object = engine::Spawn(BattleResultItem::kPath, Container);
  object->SetLocalPosition({SlotPosition(slot).x, SlotPosition(slot).y, 1});
  const auto item = object->Get<BattleResultItem>();
  item->Init(slot, type);
  const bool fresh = IsNewRewardLevel();
  if (type == SettleRewardType::Key) {
    // A key belongs to a real level: with CurrLevel 23 the ten starts after 20, so slot 5 asks for
    // level 25. The key that is about to be collected is shown as not yet taken, whatever the
    // player's record says.
    const int firstOfTen = CurrLevel - SlotOf(CurrLevel);
    const bool current = fresh && slot == indexLevel;
    item->State(!current && Player::Instance().IsGetKey(firstOfTen + slot));
  } else {
    item->State(fresh ? slot < indexLevel : slot <= indexLevel);
  }
  Items.push_back(item);
  return item;
}

Vec3 BattleResultPanel::SlotPosition(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(DotPos.size())) return {};
  return DotPos[slot];
}

void BattleResultPanel::CreateWeapon() {
  AddReward(kSlots, SettleRewardType::Weapon);
  if (CurrLevel > 9 && CurrLevel % kSlots == 0) isRewardWeapon = true;
  Later(kStepSeconds, [this] { CreateWeaponModel_10_60(); });
}

void BattleResultPanel::CreateBox() {
  for (const int slot : maxWeaponRewardLV < MaxLevel ? BoxRewardLevels : BoxLVForNewVersion) {
    AddReward(slot, SettleRewardType::Box);
  }
}

void BattleResultPanel::CreateKeys() {
  for (const int slot : KeyRewardLevels) AddReward(slot, SettleRewardType::Key);
}

void BattleResultPanel::CreateCoins() { AddReward(kCoinSlot, SettleRewardType::Coin); }

void BattleResultPanel::CreateWeaponModel_10_60() {
  constexpr float kMarkerRise = 50;
  const int n = TensReached(MaxLevel);
  if (static_cast<int>(UIManager::rewardWeaponList.size()) < n) return;
  // At MaxLevel 20 the second entry is this ten's weapon. The id is stored even when the reward
  // was taken before, but no model is made then.
  weaponId = UIManager::rewardWeaponList[n - 1];
  if (rewardMaxLevel >= n * kSlots) return;
  if (indexLevel == NewUserRewardLevel) PosItem->SetLocalPosition(PosItem->LocalPosition() + Vec3(0, kMarkerRise, 0));
  CreateWeaponModel(weaponId, weaponRise, 50);
}

void BattleResultPanel::CreateWeaponModel_10_90() {
  // Whole tens only, so at level 20 this takes the third entry, where CreateWeaponModel_10_60
  // takes the second; between the tens both pick the same one.
  const int n = MaxLevel / kSlots;
  if (static_cast<int>(UIManager::rewardWeaponList.size()) <= n) return;
  weaponId = UIManager::rewardWeaponList[n];
  if (rewardMaxLevel >= n * kSlots + kSlots) return;
  CreateWeaponModel(weaponId, weaponRise + engine::Vec2(5, 80), 1);
}

void BattleResultPanel::CreateWeaponModel(int id, engine::Vec2 offset, float depth) {
  constexpr float kGrowSeconds = 0.3f;
  const auto model = engine::Resources::Load<engine::ObjectTemplate>(fmt::format("Weapon/RewardWeapon/{}", id));
  const auto canvas = Object().Get<engine::Canvas>();
  const auto camera = canvas ? canvas->ViewCamera() : nullptr;
  // Dot kSlots is used below, so the path needs at least eleven dots; InitProgress fills DotPos
  // beforehand.
  if (!model || !camera || DotPos.size() <= kSlots) return;
  if (curWeapon) curWeapon->Destroy();
  curWeapon = model->Instantiate();
  curWeapon->SetActive(false);
  curWeapon->SetLayerRecursively(Object().Layer());
  // The dot is projected to the screen and brought back at another depth, which keeps the model
  // over the dot on screen while it stands nearer or farther. The offset is in panel units, hence
  // the world scale.
  Vec3 screen = camera->WorldToScreen(Dots->ChildAt(kSlots)->Position());
  screen.z = depth;
  curWeapon->SetPosition(camera->ScreenToWorld(screen) + Vec3(offset.x, offset.y, 0) * Object().WorldScale().x);
  curWeapon->SetLocalEuler(weaponTurn);
  curWeapon->SetLocalScale(0);
  curWeapon->SetActive(true);
  Tween::Scale(curWeapon, 2 * weaponScale, kGrowSeconds);
}

void BattleResultPanel::ShowWeapon(bool shown) {
  if (curWeapon) curWeapon->SetActive(shown);
}

void BattleResultPanel::UpdateKeyUI() {
  const int lit = std::min(Keys->ChildCount(), Player::Instance().Keys());
  for (int i = 0; i < Keys->ChildCount(); ++i) Keys->ChildAt(i)->ChildAt(0)->SetActive(i < lit);
}

void BattleResultPanel::PlaceMarker(int slot) {
  const Vec3 place = SlotPosition(slot);
  PosItem->SetLocalPosition({place.x, place.y + ItemOffsetY, PosItem->LocalPosition().z});
}

void BattleResultPanel::MoveStep() {
  constexpr float kMoveSeconds = 0.1f;
  if (!IsNewRewardLevel()) {
    if (!ShootParam.dropKey) return BtnEnabled(true);
    // KeysAnim leads to the wiring of the buttons once the key has landed, so this path does not
    // call BtnEnabled itself.
    KeysAnim(false);
    return StoreRewardLevel();
  }
  const Vec3 place = SlotPosition(indexLevel);
  TweenHandle = Tween::MoveLocal(PosItem, {place.x, place.y + ItemOffsetY, PosItem->LocalPosition().z}, kMoveSeconds);
  const int segment = indexLevel - 1;
  // With no line to fill, nothing would call RewardAnim later, so it is called here.
  if (segment < 0 || segment >= static_cast<int>(Lines.size())) return RewardAnim();
  const auto line = Lines[segment];
  mTweenHandle = Tween::Value(this, 0, 1, kMoveSeconds, [line](float fill) {
                   line->fillAmount = fill;
                 }).Then(this, [this] { RewardAnim(); });
}

void BattleResultPanel::StoreRewardLevel() {
  rewardMaxLevel = MaxLevel;
  engine::Preferences::SetInt(kRewardLevelKey, MaxLevel);
}

void BattleResultPanel::RewardAnim() {
  engine::Ref<BattleResultItem> reward;
  for (const auto& item : Items) {
    if (item && item->Index == indexLevel) reward = item;
  }
  // The cases are tried in this order: weapon, key, box, coin; the first three return, each with
  // its own moment for wiring the buttons.
  if (isRewardWeapon && curWeapon && curWeapon->IsActive()) {
    ShowWeapon(false);
    const auto show = engine::Spawn("UnPack/ModelShowPanel")->Get<RewardWeaponPanel>();
    show->curWeapon = curWeapon;
    show->OnInitDirect(weaponId);
    StoreRewardLevel();
    return BtnEnabled(true);
  }
  if (IsKeySlot(indexLevel)) {
    if (RewardKeyOpenLevel >= MaxLevel || !ShootParam.dropKey) return BtnEnabled(true);
    if (reward) reward->Play();
    PlaySound("SE_OPEN_BOX");
    StoreRewardLevel();
    return Later(kStepSeconds, [this] { KeysAnim(true); });
  }
  if (IsBoxSlot(indexLevel)) {
    if (RewardBoxOpenLevel >= MaxLevel && MaxLevel != NewUserRewardLevel) return BtnEnabled(true);
    if (reward) reward->Play();
    StoreRewardLevel();
    return Later(kStepSeconds, [this] {
      BtnEnabled(true);
      OpenRewardBox();
    });
  }
  if (indexLevel == kCoinSlot && MaxLevel >= kCoinLevel && reward) {
    reward->Play();
    PlaySound("SE_OPEN_BOX");
  }
  BtnEnabled(true);
}

void BattleResultPanel::OpenRewardBox() {
  UIManager::CancelCurrCoroutine();
  ShowWeapon(false);
  const auto box = engine::Spawn(RewardBoxViwe::kPath)->Get<RewardBoxViwe>();
  box->curWeapon = curWeapon;
  RewardBoxViwe::OnNextLevelAction = {this, [this] { EnterLevelOnClick(); }};
}

void BattleResultPanel::KeysAnim(bool fromMarker) {
  constexpr float kPulseSeconds = 0.3f, kFlySeconds = 0.3f, kPulse = 1.2f;
  Player& player = Player::Instance();
  // The key is credited before it flies, while the icons are refreshed only when it lands.
  player.SetKeys(player.Keys() + 1);
  const auto key = KeyImg->Instantiate(KeyContainer);
  key->SetPosition((fromMarker ? PosItem : KeyContainer)->Position());
  key->SetActive(true);
  PlaySound("SE_OPEN_BOX");
  // The second key flies to icon 1; the clamp keeps a surplus key on the last icon.
  const int slot = std::max(0, std::min(Keys->ChildCount() - 1, player.Keys() - 1));
  const Vec3 target = Keys->ChildAt(slot)->Position();
  runningTween = Tween::Scale(key, {kPulse, kPulse, 1}, kPulseSeconds).Then(this, [=, this] {
    // Each leg replaces runningTween, so OnDestroy can cancel whichever is under way.
    runningTween = Tween::Scale(key, 1, kPulseSeconds).Then(this, [=, this] {
      PlaySound("UI_STAGE_INFO");
      runningTween = Tween::Move(key, target, kFlySeconds).Then(this, [this, key] {
        PlaySound("SE_GETCURRENCY");
        key->Destroy();
        UpdateKeyUI();
        // From the third key on, ArrowAnim takes over and wires the buttons itself.
        if (Player::Instance().Keys() > 2) return ArrowAnim();
        BtnEnabled(true);
      });
    });
  });
}

void BattleResultPanel::ArrowAnim() {
  constexpr float kArrowStep = 0.05f, kOpenAt = 0.6f, kMachineDelay = 0.2f;
  Arrows->SetActive(true);
  for (int i = 0; i < Arrows->ChildCount(); ++i) {
    const auto arrow = Arrows->ChildAt(i);
    arrow->SetActive(false);
    Later(static_cast<float>(i) * kArrowStep, [arrow] { arrow->SetActive(true); });
  }
  Later(kOpenAt, [this] {
    Slot->ChildAt(0)->SetActive(false);
    Slot->ChildAt(1)->SetActive(true);
    PlaySound("UI_TIMERACE_ENTRYFEE");
    // The machine opens 0.6 + 0.2 = 0.8 seconds after the arrows start.
    Later(kMachineDelay, [this] {
      BtnEnabled(true);
      UIManager::CancelCurrCoroutine();
      ShowWeapon(false);
      engine::Spawn(SlotMachineView::kTemplate)->Get<SlotMachineView>()->curWeapon = curWeapon;
    });
  });
}

void BattleResultPanel::PlayParachuteAni(int level) {
  BtnReward->Object().SetActive(false);
  // A slot with a key or a box gets no parachute, and CountParachute runs only when the offer is
  // shown.
  if (IsKeySlot(indexLevel) || IsBoxSlot(indexLevel) || !OffersParachute(level, MaxLevel)) return;
  CountParachute();
  BtnReward->Object().SetActive(true);
  PlayClip(Animation, "WinRewardParachute", 0.2f);
}

void BattleResultPanel::OnClickReward() {
  ShowWeapon(false);
  Settle->Object().SetActive(true);
  Settle->isWinPanel = true;
  Settle->ThreeStarCurrency(CurrLevel);
  Settle->PalyEnterAni();
  BtnReward->Object().SetActive(false);
}

void BattleResultPanel::BtnEnabled(bool win) {
  // Several chains end here, and a second pass would add the handlers twice; the first call also
  // fixes which set of buttons works.
  if (std::exchange(buttonsWired, true)) return;
  if (win) {
    BtnNext->clicked.Add(this, [this] { EnterLevelOnClick(); });
    BtnChallenge->clicked.Add(this, [this] { EnterLevelOnClick(); });
    BtnReplay->clicked.Add(this, [this] { Replay(); });
    BtnReward->clicked.Add(this, [this] { OnClickReward(); });
  } else {
    BtnFailHome->clicked.Add(this, [this] { BackBtnOnClick(); });
    BtnFailReplay->clicked.Add(this, [this] { EnterLevelOnClick(); });
  }
}

void BattleResultPanel::EnterLevelOnClick() {
  ShowMapView(true);
  // Serves the next button after a win and the retry button after a loss. A retry with
  // physicalVaule used up goes by way of LevelSwitch to the same level; otherwise DoJob starts it.
  if (won) return LevelSwitch(CurrLevel + 1);
  if (PhysicalContrl::physicalVaule <= 0) return LevelSwitch(CurrLevel);
  if (DoJob) DoJob();
}

void BattleResultPanel::Replay() {
  ShowMapView(false);
  GameView::IsOpenWindEnter = ShootView::IsOpenWindScrene;
  if (DoJob) DoJob();
}

void BattleResultPanel::BackBtnOnClick() {
  Tween::CancelOn(PosItem);
  ShowMapView(false);
  if (won) Global::SetCurrLevel(CurrLevel + 1);
  Object().DestroyNow();
  NotifyLobby();
}

void BattleResultPanel::LevelSwitch(int level) {
  Global::SetCurrLevel(level);
  // Scheduled before the panel is destroyed; its callbacks have no owner and hold only the level,
  // so they can run afterwards.
  OnPhysicalVauleNone(level);
  Object().DestroyNow();
  NotifyLobby();
}

void BattleResultPanel::OnPhysicalVauleNone(int level) {
  constexpr float kWait = 2.3f;
  // While UIGetItems holds something, opening the next panel is left to OnItemGetComplete;
  // otherwise it opens after 2.3 seconds.
  if (ContrastTest::AddGameMate() && !UIManager::UIGetItems.empty()) {
    UIManager::OnItemGetComplete = {nullptr, [level] { OpenNextPanel(level, false); }};
    return;
  }
  UIManager::cor = corvane::Game::DelayedCall(
      nullptr,
      [level] {
        OpenNextPanel(level, false);
        UIManager::cor = {};
      },
      kWait);
}

void BattleResultPanel::Later(float seconds, std::function<void()> call) {
  // Owner and object are both the panel, because calls such as MoveStep use its members when they
  // run.
  Tween::Delay(this, seconds, std::move(call)).On(&Object());
}
