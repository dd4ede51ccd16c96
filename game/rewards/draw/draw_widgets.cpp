/*
 * Finds the pictures for draw items and puts them on two widgets: a cell of the reel and the panel
 * that shows the result. The loaders build a template path from an id or a grade and take the
 * sprite from the template's image. The result panel gets no item from its caller. It reads the
 * stored reward for the level or stage, so the result must be stored before the panel is told to
 * show it.
 */
#include "game/rewards/draw/draw_widgets.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "game/data/features/contrast_test.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/rewards/draw/random_draw_manager.h"
#include "game/rewards/draw/reward_random_info.h"

using SpriteAsset = engine::Asset<engine::Sprite>;

ENGINE_REGISTER(RewardItemRollCtrl);
ENGINE_REGISTER(RandomRewardExhibition, OnClickEnter, OnClickClose);

SpriteAsset LoadSprite(std::string_view name, std::string_view path) {
  // The name is appended with no separator, so the path must end in a slash: id 12 gives
  // "Weapon/WeaponDiagram/12".
  const auto picture = engine::Resources::Load<engine::ObjectTemplate>(std::string(path).append(name));
  return picture ? picture->Original()->Get<engine::Image>()->sprite : nullptr;
}

SpriteAsset WeaponDiagram(int itemId) { return LoadSprite(std::to_string(itemId), "Weapon/WeaponDiagram/"); }

SpriteAsset GradeBadge(const corvane::WeaponDefine& row) {
  // The grade is the index: 0 gives C and 5 gives SSS, while -1 or 6 gives no picture.
  constexpr std::string_view kLetters[] = {"C", "B", "A", "S", "SS", "SSS"};
  return row.grade >= 0 && row.grade < std::ssize(kLetters) ? LoadSprite(kLetters[row.grade], "Weapon/WeaponLevel/")
                                                            : nullptr;
}

void ShowDiagram(engine::Image& image, int itemId) {
  image.sprite = WeaponDiagram(itemId);
  image.Object().SetActive(true);
}

void RewardItemRollCtrl::SetRewardNativeSize(int id, SpriteAsset sprite) {
  rewardIcon->sprite = std::move(sprite);
  // The native size comes first because the limit works on it. Each axis is cut by itself: a 300
  // by 100 picture in a 200 by 200 cell becomes 200 by 100.
  rewardIcon->SetNativeSize();
  rewardIcon->Transform().SetSize(
      glm::min(rewardIcon->Transform().Size(), engine::RectTransform::AreaOf(Object()).Size()));
  DisplayWeaponAttribute(id);
}

void RewardItemRollCtrl::SetReward80size(int id, SpriteAsset sprite) {
  rewardIcon->sprite = std::move(sprite);
  rewardIcon->Transform().SetSize({80, 80});
  DisplayWeaponAttribute(id);
}

void RewardItemRollCtrl::DisplayWeaponAttribute(int id) {
  const bool isWeapon = RewardRandomInfo::GetRewardType(id) == LotteryResults::RewardWeapon;
  // Stays null for gold, and for every weapon while IsWeaponLevelUp() holds, which hides the grade
  // below.
  const auto* graded = isWeapon && !corvane::ContrastTest::IsWeaponLevelUp() ? Tables().GetWeaponByid(id) : nullptr;
  goldNumX2->SetActive(id == RewardRandomInfo::kDoubleGold);
  goldNumX3->SetActive(id == RewardRandomInfo::kTripleGold);
  grade->Object().SetActive(graded != nullptr);
  if (graded) grade->sprite = GetLevelImg(*graded);
}

SpriteAsset RewardItemRollCtrl::GetLevelImg(const corvane::WeaponDefine& row) { return GradeBadge(row); }

void RandomRewardExhibition::Verify() { ani->Require({"RewardExhibitionAni"}); }

void RandomRewardExhibition::OnExhibitionReward(int level) {
  const int item = RewardRandomInfo::GetRewardItemID(level);
  // Ids from kDoubleGold up are gold and go on the buff image; lower ones are weapons.
  Show(item < RewardRandomInfo::kDoubleGold ? *reward : *buffImg, item);
}

void RandomRewardExhibition::OnExhibitionReward_stage(int level) {
  Show(*reward, RewardRandomInfo::GetRewardItemID_stage(level));
}

void RandomRewardExhibition::Show(engine::Image& image, int itemId) {
  go_bg->SetActive(false);
  ShowDiagram(image, itemId);
  RandomDrawManager::TurnLight(light);
  ani->Play("RewardExhibitionAni");
}

void RandomRewardExhibition::OnClickEnter() { enterViewPanel->NoPopEnterLevel(); }

void RandomRewardExhibition::OnClickClose() { enterViewPanel->Object().Destroy(); }
