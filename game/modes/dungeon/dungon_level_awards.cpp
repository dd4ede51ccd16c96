/*
 * Turns the reward entries of a level into awards and shows awards as copies of an item, each with
 * a count and a picture.
 */
#include "game/modes/dungeon/dungon_level_awards.h"

#include <string>

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/types/global_types.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_pictures.h"

namespace dungon {

namespace {

// Gold and talent points use the icons passed in, while fragments look up their own by awardID. A
// type outside the four gives no picture.
engine::Asset<engine::Sprite> PictureOf(const DungonLevelAward& award, const AwardIcons& icons) {
  using Reward = GlobalTypes::DungonRewardType;
  switch (Reward{award.awardType}) {
    case Reward::Gold: return icons.gold;
    case Reward::MateFragment: return EquipmentIcon(award.awardID);
    case Reward::WeaponFragment: return WeaponIcon(award.awardID);
    case Reward::TalentPoint: return icons.talent;
  }
  return nullptr;
}

}  // namespace

std::vector<DungonLevelAward> LevelAwards(const corvane::LevelDefine& level) {
  std::vector<DungonLevelAward> awards;
  for (const std::string& entry : level.dungonBattleRewards) {
    const std::vector<std::string> parts = engine::Split(entry, ':');
    // An entry such as "1:0" has two parts and is skipped. The three parts must start with
    // numbers, because std::stoi throws otherwise.
    if (entry.empty() || parts.size() != 3) continue;
    awards.push_back({std::stoi(parts[0]), std::stoi(parts[1]), std::stoi(parts[2])});
  }
  return awards;
}

void ShowLevelAwards(const std::vector<DungonLevelAward>& awards, engine::SceneObject& item, const AwardIcons& icons) {
  // The item serves as the pattern and stays hidden; each copy is shown once it is filled.
  item.SetActive(false);
  for (const DungonLevelAward& award : awards) {
    const auto copy = item.Instantiate(item.Parent());
    copy->GetInChildren<engine::Text>()->text = std::to_string(award.awardCount);
    copy->Find("Icon")->Get<engine::Image>()->sprite = PictureOf(award, icons);
    copy->SetActive(true);
  }
}

}  // namespace dungon
