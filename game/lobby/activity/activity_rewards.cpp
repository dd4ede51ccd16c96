/*
 * Builds the reward for a stage, shows it as a pooled icon and pays it. Of picks the class from
 * the saved type and the tables; ShowIn must come before the clips, since they play on the icon it
 * takes from the pool, and Remove gives that icon back. Apply does not touch the icon, so it can
 * pay after Remove. Its result tells the caller whether to go on at once or to leave that to the
 * weapon's panel.
 */
#include "game/lobby/activity/activity_rewards.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/activity/activity_reward_panel.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/pools/object_pool.h"

using corvane::Player;

namespace {

class MainUIRewardUIClass_Gold : public MainUIRewardUIClassBase {
 public:
  using MainUIRewardUIClassBase::MainUIRewardUIClassBase;
  std::string GetIconPath() const override { return "IconSkillGold"; }
  bool Apply() override {
    // The balance is set first, as the message carries the new total and not the amount added: 500
    // dollars and a reward of 200 send 700.
    Player::Instance().SetDollars(Player::Instance().Dollars() + p_parameter, "crown activity");
    engine::Bus::Broadcast("SetGoldNumber", Player::Instance().Dollars());
    return false;
  }
};

class MainUIRewardUIClass_Diamond : public MainUIRewardUIClassBase {
 public:
  using MainUIRewardUIClassBase::MainUIRewardUIClassBase;
  std::string GetIconPath() const override { return "IconSkillDiamnnd"; }
  bool Apply() override {
    Player::Instance().SetDiamonds(Player::Instance().Diamonds() + p_parameter);
    engine::Bus::Broadcast("SetDiamondNumber", Player::Instance().Diamonds());
    return false;
  }
};

class MainUIRewardUIClass_LevelItem : public MainUIRewardUIClassBase {
 public:
  MainUIRewardUIClass_LevelItem(int parameter, const corvane::LevelItemDefine& item)
      : MainUIRewardUIClassBase(parameter), p_levelItemDefine(item) {}
  // Pads the type to two digits, so itemType 3 asks for IconSkillBar03.
  std::string GetIconPath() const override { return engine::Format("IconSkillBar{0:D2}", p_levelItemDefine.itemType); }
  bool Apply() override {
    Player::Instance().AddLevelItem(p_levelItemDefine.ID, p_parameter);
    return false;
  }

 protected:
  // Refers to the table's row rather than a copy, so the tables must outlive the reward.
  const corvane::LevelItemDefine& p_levelItemDefine;
};

// Here p_parameter holds minutes for the caption; what Apply grants is chosen by the item's ID
// alone.
class MainUIRewardUIClass_LevelItemBuff : public MainUIRewardUIClass_LevelItem {
 public:
  using MainUIRewardUIClass_LevelItem::MainUIRewardUIClass_LevelItem;
  bool GetIsOpenCountShow() const override { return false; }
  std::string Caption() const override { return engine::Format("{0}m", p_parameter); }
  bool Apply() override {
    GlobalDataSource::Instance().ApplyLevelItemBuff(p_levelItemDefine.ID);
    return false;
  }
};

class MainUIRewardUIClass_Weapon : public MainUIRewardUIClassBase {
 public:
  // The amount is fixed at 1 and is not shown, because Caption gives the weapon's name instead.
  MainUIRewardUIClass_Weapon(const corvane::WeaponDefine& weapon, engine::Ref<ActivityRewardPanel> rewardPanel)
      : MainUIRewardUIClassBase(1), s_weaponDefine(weapon), s_rewardPanel(std::move(rewardPanel)) {}
  std::string GetIconPath() const override { return "IconSkillWeapon"; }
  std::string Caption() const override { return s_weaponDefine.name; }
  bool Apply() override {
    WeaponShopData& shop = BattleDataSource::Instance().GetWeaponShopData();
    shop.GetNewWeapon(s_weaponDefine.id);
    shop.EquipWeapon(s_weaponDefine.id);
    corvane::KPTExt::GetWeaponEvent(s_weaponDefine.id, Qel::Data::PlayerProxy::Instance().maxlevel(), "阶段奖励赠送");
    s_rewardPanel->Show(s_weaponDefine);
    return true;
  }

 private:
  const corvane::WeaponDefine& s_weaponDefine;
  engine::Ref<ActivityRewardPanel> s_rewardPanel;
};

std::shared_ptr<MainUIRewardUIClassBase> ItemReward(const corvane::LevelItemDefine& item, int count) {
  constexpr int kTimedBuff = 4;
  if (item.UseType != kTimedBuff) return std::make_shared<MainUIRewardUIClass_LevelItem>(count, item);
  // The seconds in itemParam1 become whole minutes, so 1800 shows as 30m and 90 as 1m; count plays
  // no part.
  return std::make_shared<MainUIRewardUIClass_LevelItemBuff>(static_cast<int>(item.itemParam1) / 60, item);
}

}  // namespace

std::shared_ptr<MainUIRewardUIClassBase> MainUIRewardUIClassBase::Of(const LevelRecoveryRecordClass::Reward& reward,
                                                                     engine::Ref<ActivityRewardPanel> rewardPanel) {
  using enum corvane::data::ArrivalRewardType;
  switch (reward.type) {
    case TypeGold: return std::make_shared<MainUIRewardUIClass_Gold>(reward.value);
    case TypeDiamond: return std::make_shared<MainUIRewardUIClass_Diamond>(reward.value);
    case TypeWeapon: {
      const auto* weapon = Tables().GetWeaponByid(reward.value);
      // An id that the tables lack gives null, and the bar then shows no icon.
      return weapon ? std::make_shared<MainUIRewardUIClass_Weapon>(*weapon, rewardPanel) : nullptr;
    }
    case TypeItem: {
      const auto* item = Tables().GetLevelItemByID(reward.itemID);
      return item ? ItemReward(*item, reward.value) : nullptr;
    }
    default: return nullptr;
  }
}

std::string MainUIRewardUIClassBase::Caption() const {
  return engine::Format("x{0}", BattleDataSource::Numdispose(p_parameter));
}

void MainUIRewardUIClassBase::ShowIn(engine::Ref<engine::SceneObject> parent) {
  root = Ludra::ObjectPool::Ensure().Pop(Ludra::PrefabTag::LevelItemReward);
  root->SetParent(parent, engine::Keep::LocalPose);
  // SetParent keeps the local pose, so this clears whatever the icon had from its last use.
  root->ResetLocalPose();
  const auto icons = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon);
  root->Child("Icon")->Get<engine::Image>()->sprite = icons->GetSprite(GetIconPath());
  // Both children are set each time, because a pooled icon may last have shown the other kind.
  root->Child("Count")->SetActive(GetIsOpenCountShow());
  root->Child("Buff")->SetActive(!GetIsOpenCountShow());
  root->Child(GetIsOpenCountShow() ? "Count/Text" : "Buff/Text")->Get<engine::Text>()->text = Caption();
}

void MainUIRewardUIClassBase::Remove() {
  // Cancelled before the icon goes back, or the clip's end could still run its action for a reward
  // that has been taken down.
  s_countDown.Cancel();
  Ludra::ObjectPool::Ensure().Push(root);
}

void MainUIRewardUIClassBase::PlayClip(std::string_view name, engine::Action<> ended) {
  constexpr float kTimerInterval = 0.1f;
  // Restart gives the clip's length in seconds, and the timer runs the action once that has
  // passed.
  s_countDown.Start(*root, root->Get<engine::ClipPlayer>()->Restart(name), kTimerInterval, std::move(ended));
}
