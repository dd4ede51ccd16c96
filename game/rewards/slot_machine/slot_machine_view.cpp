/*
 * Runs the slot machine from filling its ring to handing over the winnings. InitStatus fixes the
 * rewards and the winning cells of both draws up front, so the spins only act out a settled
 * result. A click pays with keys or an advert, and PlayMachine then starts a spin whose speed
 * phases are chained by UpdateLtyStatus, while OnFrame moves the light and stops it on the target.
 * SelectOver repeats this until the draw is full, and SelectComplete opens the reward panel and
 * moves the button from the key draw to the advert draw, then to closing.
 */
#include "game/rewards/slot_machine/slot_machine_view.h"

#include <numeric>

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/rewards/reward_box/reward_box_viwe.h"
#include "game/rewards/slot_machine/slot_machine_item.h"
#include "game/rewards/slot_machine/slot_machine_reward.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_types.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/kit/shop_camera.h"

using corvane::ContrastTest;
using corvane::Player;
using engine::Tween;
using Qel::Sound::SoundManager;

namespace {

constexpr int kKeysPerDraw = 3;
constexpr int kFirstDollarsId = 1000;
constexpr int kMaxItemRewards = 3;
constexpr float kPreferWeapons = 0.7f;
constexpr float kSpinsApart = 1.5f;
constexpr float kRewardDelay = 1;
// The keys leave at 0.2, 0.4 and 0.6 seconds and fly for 0.5, so the last lands at 1.1, just when
// the keys are spent.
constexpr float kKeysFlySeconds = 0.5f, kKeysApart = 0.2f, kKeysSpentAfter = 1.1f;
constexpr float kAdvertPatience = 3;
// Pulses start at 0, 0.3 and 0.6 seconds and last 0.1 up and 0.1 down, so the last ends at 0.8,
// the time that PlayAddKeysAnim returns.
constexpr float kKeyPulseApart = 0.3f, kKeyPulseSeconds = 0.1f, kKeyPulseScale = 1.2f, kAddKeysSeconds = 0.8f;
constexpr std::string_view kStandbyClip = "SlotMachineStandby", kLeverClip = "SlotMachineRoker",
                           kCycleClip = "SlotMachineCycle";

}  // namespace

ENGINE_REGISTER(SlotMachineView, OnDrawClick, OnClose);

void SlotMachineView::Verify() { Anims->Require({kStandbyClip, kLeverClip, kCycleClip}); }

void SlotMachineView::OnCreate() {
  ShopCamera::Attach(Object());
  InitStatus();
  BtnClose->Object().SetActive(false);
  BtnDraw->clicked.Add(this, [this] { OnDrawClick(); });
  BtnRocker->clicked.Add(this, [this] { OnDrawClick(); });
  BtnClose->clicked.Add(this, [this] { OnClose(); });
  // Without enough keys the button stays in its key state and answers with a tip, so the way out
  // has to show from the start.
  if (Player::Instance().Keys() < kKeysPerDraw) {
    DrawBtnEnabled = false;
    BtnClose->Object().SetActive(true);
  }
  SoundManager::Instance().Play("SE_RESULT_TROPHY");
  // Play returns the clip's length, which serves as the delay before the idle loop takes over.
  Tween::Delay(this, Anims->Play(kStandbyClip), [this] { Anims->Play(kCycleClip); }).On(&Object());
}

void SlotMachineView::OnDestroy() {
  AdCor.Stop();
  loadingTurn.Cancel();
  MachineTween.Cancel();
  DelayTween.Cancel();
  if (curWeapon) curWeapon->SetActive(true);
}

void SlotMachineView::InitStatus() {
  CurrId = PlayCount = 0;
  MaxCount = static_cast<int>(Items.size());
  for (int i = 0; i < MaxCount; ++i) Items[i]->UpdateSelect(i == 0);
  ShowKeys();
  UpdateBtnStatus(LotteryType::Key);
  LtyStatus = LotteryStatus::None;

  std::vector<int> cells(MaxCount);
  std::iota(cells.begin(), cells.end(), 0);
  corvane::Utils::RandomSortList(cells);
  // The shuffled cell numbers are distinct, so no cell wins twice. The first MaxPlayCount belong
  // to the key draw and the next to the advert draw: with three spins a draw, places 0 to 2 and 3
  // to 5. PlayMachine indexes this list unchecked, so the ring needs at least twice MaxPlayCount
  // cells.
  ResList.assign(cells.begin(), cells.begin() + std::min(MaxCount, MaxPlayCount * 2));

  const int levelID = Qel::Data::PlayerProxy::Instance().param.choosenFieldID;
  // The list must be empty before the fill, because GetRemainCount counts the fragments already
  // planned in it.
  ItemList.clear();
  DollarWeightNum.InitData(DollarNum, DollarWei);
  if (ContrastTest::IsUseLevelItem()) {
    InitRewardWithWeaponAndEquipAndItem(levelID, kFirstRecords, kMaxItemRewards);
  } else {
    InitRewardWithWeaponAndEquip(kFirstRecords);
  }
  // Every cell needs a reward of its own: a place left empty above takes dollars under an id that no other has.
  for (int place = 0; std::ssize(ItemList) < kFirstRecords; ++place) {
    // If place 0 already became dollars 1000 and one other place stayed empty, 1000 is skipped and
    // 1001 is tried. Each missing place leaves at least one id free below kFirstRecords, so this
    // loop never reaches the ids used by the next one.
    const bool taken = std::ranges::any_of(ItemList, [&](const RewardItemData& data) {
      return data.Type == RewardItemType::Dollars && data.Id == kFirstDollarsId + place;
    });
    if (!taken) AppendDollars(kFirstDollarsId + place);
  }
  for (int i = kFirstRecords; i < MaxCount; ++i) AppendDollars(kFirstDollarsId + i);

  // This shuffle spreads the rewards over the ring. A cell's Id is its own position, not the place
  // its reward had before, and it is what ResList refers to.
  corvane::Utils::RandomSortList(ItemList);
  for (int j = 0; j < MaxCount && j < std::ssize(ItemList); ++j) Items[j]->InitState(ItemList[j], j);
}

void SlotMachineView::AppendDollars(int id) {
  const float base = UIManager::GetLuckyDrawDollars();
  // The product is cut to whole dollars: a base of 125 with a multiplier of 1.5 gives 187.
  ItemList.emplace_back().Init(RewardItemType::Dollars, static_cast<int>(base * DollarWeightNum.GetData()), id);
}

bool SlotMachineView::AppendFragments(RewardItemType preferred, int index) {
  // The lists shrink as HandleRewardData completes their entries, so the preferred kind can run
  // out midway. The other kind then steps in, and false means that both are used up and the caller
  // must add something else.
  const bool weapons = !mWeaponList.empty(), mates = !mEquipmentList.empty();
  if (preferred == RewardItemType::MateFragments ? mates : weapons) {
    HandleRewardData(preferred, index);
  } else if (preferred == RewardItemType::MateFragments ? weapons : mates) {
    HandleRewardData(
        preferred == RewardItemType::MateFragments ? RewardItemType::WeaponFagments : RewardItemType::MateFragments,
        index);
  } else {
    return false;
  }
  return true;
}

void SlotMachineView::InitRewardWithWeaponAndEquipAndItem(int levelID, int maxRewardCount, int maxItemRewardNum) {
  // With mates switched off the equipment list stays empty, which makes AppendFragments turn each
  // mate draw into a weapon.
  mEquipmentList = ContrastTest::AddGameMate() ? UIManager::GetLuckyEquipmentDrawList()
                                               : std::vector<const corvane::MateEquipmentDefine*>{};
  mWeaponList = UIManager::GetLuckyDrawList();
  const auto* level = Tables().GetLevelByID(levelID);
  int itemDraws = 0;
  for (int index = 0; index < maxRewardCount; ++index) {
    const RewardItemType type = RewardBoxViwe::GetRandomRewardType();
    if (type != RewardItemType::LevelItem) {
      if (!AppendFragments(type, index)) AppendDollars(kFirstDollarsId + index);
      continue;
    }
    if (itemDraws < maxItemRewardNum && level && !level->DropItemRandom.empty()) {
      const auto& entry = level->DropItemRandom[engine::Random::Range(0, std::ssize(level->DropItemRandom))];
      // The draw counts even if the entry turns out to be no valid reward. Such a place stays
      // empty here, and InitStatus fills it with dollars.
      ++itemDraws;
      const RewardItemData reward = RewardBoxViwe::GetRewardFromLevelItem(entry);
      if (reward.Count >= 1 && reward.Id >= 1) ItemList.push_back(reward);
    } else if (!AppendFragments(RewardItemType::WeaponFagments, index)) {
      AppendDollars(kFirstDollarsId + index);
    }
  }
}

void SlotMachineView::InitRewardWithWeaponAndEquip(int maxRewardCount) {
  if (ContrastTest::AddGameMate()) {
    mEquipmentList = UIManager::GetLuckyEquipmentDrawList();
    mWeaponList = UIManager::GetLuckyDrawList();
    for (int index = 0; index < maxRewardCount; ++index) {
      const RewardItemType preferred =
          engine::Random::Value() <= kPreferWeapons ? RewardItemType::WeaponFagments : RewardItemType::MateFragments;
      if (!AppendFragments(preferred, index)) AppendDollars(kFirstDollarsId + index);
    }
    return;
  }
  const int counts[] = {5, 5, 4, 3, 3};
  const int ranges[] = {1, 2, 3, 4, 8};
  auto candidates = UIManager::GetLuckyDrawList();
  // Too few candidates simply give fewer rewards, and InitStatus makes up the difference.
  const int n = std::min({static_cast<int>(candidates.size()), maxRewardCount, static_cast<int>(std::size(counts))});
  for (int index = 0; index < n && !candidates.empty(); ++index) {
    const int bound = std::min(ranges[index], static_cast<int>(candidates.size())) - 1;
    const auto* weapon = candidates[bound <= 0 ? 0 : engine::Random::Range(0, bound)];
    const int remain = GetRemainCount(*weapon);
    int count = counts[index];
    // A weapon leaves the candidates once its remainder is planned, and equality counts too, or a
    // later place could draw it with nothing left. With 7 remaining, a place worth 5 leaves 2, and
    // the next place that draws the weapon gives those 2 and removes it.
    if (count >= remain) {
      RemoveWeaponById(candidates, weapon->id);
      count = remain;
    }
    ItemList.emplace_back().Init(RewardItemType::WeaponFagments, count, weapon->id);
  }
}

void SlotMachineView::HandleRewardData(RewardItemType rewardItemType, int index) {
  if (!ContrastTest::AddGameMate()) rewardCount = {5, 5, 4, 3, 3};
  // Places past the end of the range table use its last entry, and the count below is clamped to
  // its own table in the same way.
  const int place = std::min(index, static_cast<int>(rewardRange.size()) - 1);
  const int pick = engine::Random::Range(0, rewardRange[place] - 1);
  int count = rewardCount[std::min(place, static_cast<int>(rewardCount.size()) - 1)];
  int id = -1;
  if (rewardItemType == RewardItemType::WeaponFagments && !mWeaponList.empty()) {
    // The range can reach past a list that has shrunk, so the pick is held to the last weapon.
    const auto* weapon = mWeaponList[std::min<size_t>(pick, mWeaponList.size() - 1)];
    id = weapon->id;
    const int remain = GetRemainCount(*weapon);
    if (count >= remain) {
      RemoveWeaponById(mWeaponList, id);
      count = remain;
    }
  } else if (rewardItemType == RewardItemType::MateFragments && !mEquipmentList.empty()) {
    const size_t at = std::min<size_t>(pick, mEquipmentList.size() - 1);
    const auto* equipment = mEquipmentList[at];
    id = equipment->ID;
    const int need = equipment->rewardFragmentCount - Player::Instance().GetEquipmentFragments(id);
    if (count >= need) {
      mEquipmentList.erase(mEquipmentList.begin() + static_cast<std::ptrdiff_t>(at));
      count = need;
    }
  }
  if (id != -1) ItemList.emplace_back().Init(rewardItemType, count, id);
}

int SlotMachineView::GetRemainCount(const corvane::WeaponDefine& weapon) const {
  int planned = 0;
  for (const auto& data : ItemList) {
    if (data.Type == RewardItemType::WeaponFagments && data.Id == weapon.id) planned += data.Count;
  }
  // Fragments planned for this ring count as if already won: a limit of 40 with 30 saved and 5
  // planned leaves 5. The floor of 0 covers a save that is already past the limit.
  return std::max(weapon.rewardFragmentCount - Player::Instance().GetFragmentCounts(weapon.id) - planned, 0);
}

void SlotMachineView::RemoveWeaponById(std::vector<const corvane::WeaponDefine*>& weaponList, int id) {
  const auto found = std::ranges::find_if(weaponList, [&](const auto* weapon) { return weapon->id == id; });
  if (found != weaponList.end()) weaponList.erase(found);
}

void SlotMachineView::OnFrame() {
  if (LtyStatus == LotteryStatus::None) return;
  SumFrame += 1;
  // SpeedNum is the wait between steps in frames, so a smaller value is a faster light. With
  // SpeedNum at 4, a step on frame 1 sets DisFrame to 5 and the next step comes on frame 6.
  if (SumFrame > DisFrame) {
    SoundManager::Instance().Play("UI_BUTTON");
    DisFrame = SumFrame + SpeedNum;
    SelectNext();
  }
  // The test runs on each frame, not just on steps, so a light already resting on the target when
  // this phase begins stops there at once.
  if (LtyStatus == LotteryStatus::FindTarget && CurrId == TargId) SelectOver();
}

void SlotMachineView::SelectNext() {
  CurrId = (CurrId + 1) % MaxCount;
  // The old cell goes dark before the new one lights, so a ring of one cell would still end up
  // lit.
  Items[PrevId]->UpdateSelect(false);
  Items[CurrId]->UpdateSelect(true);
  PrevId = CurrId;
}

void SlotMachineView::PlayMachine() {
  // BtnStatus still names the running draw here, because SelectComplete changes it only after the
  // last spin. It therefore picks the right half of ResList.
  TargId = ResList[PlayCount + (BtnStatus == LotteryType::Key ? 0 : MaxPlayCount)];
  // Zeroed counters make the light step on the first frame. CurrId is kept, so each spin sets off
  // from the cell where the last one stopped.
  SumFrame = DisFrame = 0;
  PrevId = CurrId;
  UpdateLtyStatus(LotteryStatus::Accelerate);
}

void SlotMachineView::UpdateLtyStatus(LotteryStatus status) {
  LtyStatus = status;
  // Only one phase may drive SpeedNum, so the old tween goes before the next begins.
  MachineTween.Cancel();
  const auto glide = [this](float from, float to, float seconds, engine::Ease ease) {
    return Tween::Value(this, from, to, seconds, [this](float value) { SpeedNum = value; }).Eased(ease).On(&Object());
  };
  switch (status) {
    case LotteryStatus::Accelerate:
      SpeedNum = StrFrame;
      MachineTween = glide(StrFrame, MaxFrame, AccelerateDT, engine::Ease::OutCubic).Then(this, [this] {
        UpdateLtyStatus(LotteryStatus::UniformSpeed);
      });
      break;
    case LotteryStatus::UniformSpeed:
      SpeedNum = MaxFrame;
      MachineTween =
          Tween::Delay(this, UniformSpeedDT, [this] { UpdateLtyStatus(LotteryStatus::SlowDown); }).On(&Object());
      break;
    case LotteryStatus::SlowDown:
      MachineTween = glide(MaxFrame, ChkFrame, SlowDownDT, engine::Ease::InQuint).Then(this, [this] {
        UpdateLtyStatus(LotteryStatus::FindTarget);
      });
      break;
    case LotteryStatus::FindTarget:
      // Nothing follows this glide: the light keeps the final speed until OnFrame finds the
      // target, which takes less than one lap.
      MachineTween = glide(ChkFrame, MinFrame, FindTargetDT, engine::Ease::InCubic);
      break;
    case LotteryStatus::None: break;
  }
}

void SlotMachineView::ClearState() {
  LtyStatus = LotteryStatus::None;
  MachineTween.Cancel();
}

void SlotMachineView::SelectOver() {
  // The status must be cleared first, or OnFrame would go on stepping and end the same spin again.
  ClearState();
  ++PlayCount;
  Items[CurrId]->UpdateComplete(true);
  if (PlayCount >= MaxPlayCount) return SelectComplete();
  DelayTween = Tween::Delay(this, kSpinsApart, [this] { PlayMachine(); }).On(&Object());
}

void SlotMachineView::SelectComplete() {
  // The count starts over because the advert draw uses the same counter with an offset into
  // ResList.
  PlayCount = 0;
  const LotteryType finished = BtnStatus;
  // The way out shows only with the reward panel, so that the draw cannot be left before it has paid.
  DelayTween = Tween::Delay(this, kRewardDelay, [this, finished] {
                 // The winnings are gathered for the finished draw, whose type was captured before
                 // the button moves on.
                 TipOfReward(finished);
                 DrawBtnEnabled = true;
                 if (finished != LotteryType::Key && finished != LotteryType::Ad) return;
                 BtnClose->Object().SetActive(true);
                 UpdateBtnStatus(finished == LotteryType::Key ? LotteryType::Ad : LotteryType::Over);
               }).On(&Object());
}

void SlotMachineView::OnDrawClick() {
  if (!DrawBtnEnabled) return TipMessage(false);
  // Both the button and the lever come through here, so this locks out a second draw until the
  // current one has finished or its advert has failed.
  DrawBtnEnabled = false;
  switch (BtnStatus) {
    case LotteryType::Key: return PlayKeysAnim();
    case LotteryType::Ad: return PlayRewardAd();
    case LotteryType::Over: return OnClose();
    case LotteryType::None: break;
  }
}

void SlotMachineView::UpdateBtnStatus(LotteryType status) {
  BtnStatus = status;
  if (status == LotteryType::None) return;
  const bool regional = Global::isCnVersion;
  BtnStateDrawCN->SetActive(status == LotteryType::Key && regional);
  BtnStateDrawEN->SetActive(status == LotteryType::Key && !regional);
  BtnStateDrawAgainCN->SetActive(status == LotteryType::Ad && regional);
  BtnStateDrawAgainEN->SetActive(status == LotteryType::Ad && !regional);
  BtnStateClose->SetActive(status == LotteryType::Over);
}

void SlotMachineView::ShowKeys() { KeyCountTxt->text = "x " + std::to_string(Player::Instance().Keys()); }

void SlotMachineView::PlayKeysAnim() {
  SoundManager::Instance().Play("SE_CHANGEWEAPON");
  Tween::Delay(this, Anims->Play(kLeverClip), [this] { Anims->Play(kCycleClip); }).On(&Object());
  // The copies are made on the first draw and only hidden after their flight, so the second draw
  // reuses them.
  if (KeysAnimList.empty()) {
    for (int k = 0; k < kKeysPerDraw; ++k) {
      const auto copy = KeyImg->Instantiate(&Object());
      copy->SetLocalScale(1);
      copy->SetActive(false);
      KeysAnimList.push_back(copy);
    }
  }
  for (int k = 0; k < std::ssize(KeysAnimList); ++k) {
    const auto copy = KeysAnimList[k];
    keyTweens.push_back(Tween::Delay(this, kKeysApart * static_cast<float>(k + 1), [this, copy] {
      copy->SetPosition(KeyImg->Position());
      copy->SetActive(true);
      SoundManager::Instance().Play("UI_STAGE_INFO");
      keyTweens.push_back(
          Tween::Move(copy, KeyAnimEndPos->Position(), kKeysFlySeconds).Eased(engine::Ease::InBack).Then(this, [copy] {
            SoundManager::Instance().Play("SE_GETCURRENCY");
            if (copy) copy->SetActive(false);
          }));
    }));
  }
  // Keys leave the save only when the flight is over. OnClose cancels this timer, and then no keys
  // are taken and no spin starts.
  DelayTween = Tween::Delay(this, kKeysSpentAfter, [this] {
                 Player::Instance().SetKeys(std::max(Player::Instance().Keys() - kKeysPerDraw, 0));
                 ShowKeys();
                 PlayMachine();
               }).On(&Object());
}

void SlotMachineView::StopKeysAnim() {
  // Tweens stop before the copies they move are destroyed.
  for (const auto& tween : keyTweens) tween.Cancel();
  keyTweens.clear();
  for (const auto& copy : KeysAnimList) {
    if (copy) copy->Destroy();
  }
  KeysAnimList.clear();
}

void SlotMachineView::SetAdvertLoading(bool loading) {
  BtnLoading->SetActive(loading);
  BtnDraw->Object().SetActive(!loading);
  BtnRocker->Object().SetActive(!loading);
  loadingTurn.Cancel();
  if (loading) loadingTurn = Tween::Spin(BtnLoading->ChildAt(0), engine::kForward, -36000, 100);
}

void SlotMachineView::PlayRewardAd() {
  if (BtnLoading->IsActive()) return;
  SetAdvertLoading(true);
  // The timer starts before the check for the advert service, so that without the service it still
  // ends the wait after 3 seconds, frees the button and shows the tip.
  AdCor = corvane::Game::DelayedCall(
      this,
      [this] {
        // Giving up also calls off the request, so that an advert does not open after the player
        // has been told there is none.
        if (corvane::AdManager::instance) corvane::AdManager::instance->CancelRewardedAdLoadAndPlay();
        SetAdvertLoading(false);
        DrawBtnEnabled = true;
        TipMessage(true);
      },
      kAdvertPatience);
  if (!corvane::AdManager::IsInitialized()) return;
  // The answer can arrive after the screen has closed, so the callback tests this reference before
  // it touches the view.
  const engine::Ref<SlotMachineView> screen(this);
  corvane::AdManager::instance->LoadAndShowRewardedAd({this,
                                                       [screen](bool watched, std::string, int) {
                                                         if (screen) screen->OnAdvertAnswer(watched);
                                                       }},
                                                      kAdvertPatience);
}

void SlotMachineView::OnAdvertAnswer(bool watched) {
  SetAdvertLoading(false);
  // An answer in time stops the timer, which would otherwise reset the button and show the failure
  // tip during the draw.
  AdCor.Stop();
  if (!watched) {
    DrawBtnEnabled = true;
    return TipMessage(true);
  }
  corvane::KPTExt::LogRewardedAd("WEAPON", corvane::RewardedAdType::SLOT_MACHINE);
  // The reward is three keys that the usual key draw then spends: a player with 1 key goes to 4
  // and back to 1.
  Player::Instance().SetKeys(Player::Instance().Keys() + kKeysPerDraw);
  ShowKeys();
  BtnClose->Object().SetActive(false);
  DelayTween = Tween::Delay(this, PlayAddKeysAnim(), [this] { PlayKeysAnim(); }).On(&Object());
}

float SlotMachineView::PlayAddKeysAnim() {
  for (int pulse = 0; pulse < kKeysPerDraw; ++pulse) {
    Tween::Delay(this, kKeyPulseApart * static_cast<float>(pulse), [this, pulse] {
      // The label counts the added keys from 1 to 3, not the balance. ShowKeys writes the balance
      // back once the keys are spent.
      KeyCountTxt->text = "x " + std::to_string(pulse + 1);
      SoundManager::Instance().Play("SE_GETCURRENCY");
      Tween::Scale(KeyImg, {kKeyPulseScale, kKeyPulseScale, 1}, kKeyPulseSeconds).Then(this, [this] {
        Tween::Scale(KeyImg, 1, kKeyPulseSeconds);
      });
    }).On(&Object());
  }
  return kAddKeysSeconds;
}

void SlotMachineView::TipOfReward(LotteryType status) {
  if (status != LotteryType::Key && status != LotteryType::Ad) return;
  SoundManager::Instance().Play("SE_MISSION_BRONZE");
  const int first = status == LotteryType::Key ? 0 : MaxPlayCount;
  std::vector<RewardItemData> won;
  // The winners come from ResList in the order they were won, and each is matched to the cell
  // whose Id it names. The panel gets copies of their rewards, so it does not depend on the ring.
  for (int i = first; i < first + MaxPlayCount && i < std::ssize(ResList); ++i) {
    for (const auto& cell : Items) {
      if (cell->Id == ResList[i]) won.push_back(cell->Data);
    }
  }
  UIManager::CancelCurrCoroutine();
  engine::Spawn(kRewardTemplate)->Get<SlotMachineReward>()->OnShow(std::move(won));
}

void SlotMachineView::TipMessage(bool ad) {
  const auto tip = Global::TipOfNoEnoughCoin();
  ad ? tip->TipsOfNoAd() : tip->TipsOfDrawing();
}

void SlotMachineView::OnClose() {
  // Pending timers are stopped before the object goes, so none of them can spend keys or start a
  // spin on a closing screen.
  AdCor.Stop();
  loadingTurn.Cancel();
  DelayTween.Cancel();
  StopKeysAnim();
  ClearState();
  Object().Destroy();
}
