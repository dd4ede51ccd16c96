/*
 * Declares the state and tuning numbers of a screen on which a light circles a ring of reward
 * cells. Two enums track separate things: LotteryStatus the light's phase within a spin,
 * LotteryType what the draw button stands for. The winning cells sit in ResList and the reward
 * records in ItemList, which callers read through const accessors.
 */
#pragma once

#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/random/weight_num.h"
#include "game/rewards/reward_box/reward_item_data.h"

namespace corvane {
// Names are enough here, since this header uses these types only through pointers, references and
// Ref. Code that reads their members has to include the full definitions.
struct MateEquipmentDefine;
struct WeaponDefine;
}  // namespace corvane

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

class SlotMachineItem;

/// A ring of reward cells round which a light runs and stops. Three keys buy three spins, and one advert three more;
/// the six cells that they win are chosen when the screen opens, so each spin is a show that ends on a known cell.
class SlotMachineView : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "UnPack/SlotMachine";
  static constexpr std::string_view kRewardTemplate = "UnPack/SlotMachineReward";

  enum class LotteryStatus { None = 0, Accelerate = 1, UniformSpeed = 2, SlowDown = 3, FindTarget = 4 };
  enum class LotteryType { None = 0, Key = 1, Ad = 2, Over = 3 };

  // Spins per payment. Keys and advert together give 2 x 3 = 6, the number of winning cells chosen
  // at the start.
  static constexpr int MaxPlayCount = 3;
  static constexpr int kFirstRecords = 5;

  void InitStatus();
  void OnDrawClick();
  void OnClose();
  void PlayMachine();
  void UpdateLtyStatus(LotteryStatus status);
  void SelectNext();
  void SelectOver();
  void SelectComplete();
  void ClearState();
  void UpdateBtnStatus(LotteryType status);
  void PlayKeysAnim();
  void PlayRewardAd();
  float PlayAddKeysAnim();
  void StopKeysAnim();
  void InitRewardWithWeaponAndEquipAndItem(int levelID, int maxRewardCount, int maxItemRewardNum);
  void InitRewardWithWeaponAndEquip(int maxRewardCount);
  void HandleRewardData(RewardItemType rewardItemType, int index);
  int GetRemainCount(const corvane::WeaponDefine& weapon) const;
  static void RemoveWeaponById(std::vector<const corvane::WeaponDefine*>& weaponList, int id);
  void TipOfReward(LotteryType status);
  static void TipMessage(bool ad);
  // Sets only the flag. The button widgets themselves are not touched here.
  void BtnEnabled(bool enabled) { DrawBtnEnabled = enabled; }

  // Both lists are returned by reference, so a caller that keeps one sees later changes and must
  // not use it after the view is gone.
  const std::vector<int>& Targets() const { return ResList; }
  const std::vector<RewardItemData>& Records() const { return ItemList; }
  LotteryType ButtonState() const { return BtnStatus; }
  LotteryStatus Phase() const { return LtyStatus; }

  /// The opener's weapon model, which shows again when the screen goes.
  engine::Ref<engine::SceneObject> curWeapon;

 private:
  ENGINE_COMPONENT(SlotMachineView, BtnDraw, BtnRocker, BtnClose, BtnLoading, TitleImg, Items, KeyImg, KeyCountTxt,
                   BtnStateDrawCN, BtnStateDrawEN, BtnStateDrawAgainCN, BtnStateDrawAgainEN, BtnStateClose,
                   KeyAnimEndPos, Anims);

  void Verify() override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void AppendDollars(int id);
  /// A candidate's fragments for the place, or nothing when there is no candidate of either kind.
  bool AppendFragments(RewardItemType preferred, int index);
  void ShowKeys();
  void SetAdvertLoading(bool loading);
  void OnAdvertAnswer(bool watched);

  engine::Ref<engine::Button> BtnDraw, BtnRocker, BtnClose;
  engine::Ref<engine::SceneObject> BtnLoading, TitleImg, KeyImg, KeyAnimEndPos;
  std::vector<engine::Ref<SlotMachineItem>> Items;
  engine::Ref<engine::Text> KeyCountTxt;
  engine::Ref<engine::SceneObject> BtnStateDrawCN, BtnStateDrawEN, BtnStateDrawAgainCN, BtnStateDrawAgainEN,
      BtnStateClose;
  engine::Ref<engine::ClipPlayer> Anims;

  float SpeedNum = 0, DisFrame = 0, SumFrame = 0;
  int MaxCount = 0, PrevId = 0, CurrId = 0, TargId = 0, PlayCount = 0;
  std::vector<int> ResList;
  LotteryStatus LtyStatus = LotteryStatus::None;
  LotteryType BtnStatus = LotteryType::None;
  engine::Tween MachineTween, DelayTween, loadingTurn;
  engine::RoutineHandle AdCor;
  std::vector<engine::Ref<engine::SceneObject>> KeysAnimList;
  std::vector<engine::Tween> keyTweens;
  bool DrawBtnEnabled = true;

  std::vector<RewardItemData> ItemList;
  // Amounts and weights pair up by position: 1 with 20, 1.5 with 30, 2 with 30 and 2.5 with 20.
  // The weights add up to 100, so each reads as a percentage. Keep both lists the same length.
  std::vector<float> DollarNum = {1, 1.5f, 2, 2.5f};
  std::vector<float> DollarWei = {20, 30, 30, 20};
  WeightNum DollarWeightNum;
  // Plain pointers to const rows that this view does not own, so the rows must outlive both lists.
  std::vector<const corvane::WeaponDefine*> mWeaponList;
  std::vector<const corvane::MateEquipmentDefine*> mEquipmentList;
  // Five entries in each list, matched by position: 1 with 3, 2 with 2, 3 with 2, 4 with 1 and 8
  // with 1. A new range needs a count at the same place.
  std::vector<int> rewardRange = {1, 2, 3, 4, 8};
  std::vector<int> rewardCount = {3, 2, 2, 1, 1};

  // MaxFrame holds the smallest of these four numbers and MinFrame the largest, so do not use the
  // pair as the lower and upper bounds of a clamp.
  static constexpr float MaxFrame = 2, StrFrame = 30, ChkFrame = 30, MinFrame = 40;
  static constexpr float AccelerateDT = 1.5f, UniformSpeedDT = 0.5f, SlowDownDT = 0.5f, FindTargetDT = 10;
};
