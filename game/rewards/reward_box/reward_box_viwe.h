#pragma once

#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/random/weight_num.h"
#include "game/rewards/reward_box/reward_item_data.h"

namespace engine {
class ClipPlayer;
class ObjectTemplate;
}  // namespace engine

/// How a box was opened.
enum class RewardBoxType { Normal = 0, Ad = 1, Level5or10 = 2 };

/// Opens a box on the reward path, pays the card that comes out of it, and offers the next level.
class RewardBoxViwe : public engine::Component {
 public:
  static constexpr std::string_view kPath = "UnPack/RewardBoxView";
  static constexpr std::string_view kItemPath = "UnPack/RewardBoxItem";

  /// Fragments of a weapon or of a mate's equipment, or a level item; never dollars.
  static RewardItemType GetRandomRewardType();
  /// "5#2" is two of level item 5. Anything else is an empty reward.
  static RewardItemData GetRewardFromLevelItem(std::string_view itemInfo);

  /// Runs on Next, once, and is then forgotten. The opener sets it.
  static inline engine::Action<> OnNextLevelAction;

  /// The opener's weapon model, which shows again when the box closes.
  engine::Ref<engine::SceneObject> curWeapon;

  /// Adds that many dollars rewards, each worth the stars of the highest level cleared times a lucky multiplier.
  void InitRewardGold(int maxRewardCount);
  void PlayOpenBoxAnim(RewardBoxType type);
  void PlayFlyAnim(RewardBoxType type);
  void PlaySettleFx();
  void GetReward(RewardBoxType type);
  void GetWeaponReward(const RewardItemData& data);
  void OnNextLevel();
  void OnClose();

  const std::vector<RewardItemData>& Rewards() const { return Datas; }

 private:
  ENGINE_COMPONENT(RewardBoxViwe, Container, Box_OpenImg, Anim, Fx_Box, BtnAd, BtnLoading, BtnNext);

  void Verify() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Fill();

  std::vector<RewardItemData> Datas;
  std::vector<engine::Ref<engine::SceneObject>> ItemList;
  std::vector<float> DollarNum = {1, 1.5f, 2, 2.5f};
  std::vector<float> DollarWei = {20, 30, 30, 20};
  WeightNum DollarWeightNum;
  std::vector<engine::Ref<engine::SceneObject>> FxAnims;
  engine::Tween AnimTween;

  engine::Ref<engine::SceneObject> Container, Box_OpenImg, BtnAd, BtnLoading, BtnNext;
  engine::Ref<engine::ClipPlayer> Anim;
  engine::Asset<engine::ObjectTemplate> Fx_Box;
};
