/*
 * Holds three fixed item tables that share one row type. Each getter runs the same linear search
 * over its own table and returns a copy, so an unknown ID gives a default row rather than an
 * error.
 */
#include "game/battle/items/level_item_manager.h"

#include <algorithm>
#include <span>

namespace {

// The columns follow the field order of LevelItemsDefine, so reordering the fields there would
// silently shift the numbers here.
constexpr LevelItemsDefine kLevelItems[] = {
    {1, 46001, 46101, "IconSkill01", 1, 2, 0},   {2, 46002, 46102, "IconSkill02", 2, 20, 0},
    {3, 46003, 46103, "IconSkill03", 3, 2, 0},   {4, 46004, 46104, "IconSkill04", 4, 15, 0.3f},
    {5, 46005, 46105, "IconSkill05", 5, 2, 0},   {6, 46006, 46106, "IconSkill06", 6, 2, 0},
    {7, 46007, 46107, "IconSkill07", 7, 51, 10}, {8, 46008, 46108, "IconSkill08", 8, 50, 6},
    {9, 46009, 46109, "电池", 9, 30, 0},
};

// IDs start at 0 here, so an ID of 0 does not mean that nothing was found; a name id of 0 does.
constexpr ChallengeItemsDefine kChallengeItems[] = {
    {0, 46009, 46109, "WeaponSkill06", 1, 2, 0}, {1, 46010, 46110, "WeaponSkill10", 2, 20, 0},
    {2, 46011, 46111, "WeaponSkill07", 3, 2, 0}, {3, 46012, 46112, "WeaponSkill08", 4, 15, 0.3f},
    {4, 46013, 46113, "WeaponSkill09", 5, 2, 0},
};

constexpr AnimalItemsDefine kAnimalItems[] = {
    {60000, 60000, 60000, "MapLevelZebra_UI", 1, 2, 0}, {60001, 46010, 46110, "MapLevelGazelle_UI", 2, 20, 0},
    {60002, 46011, 46111, "MapLevelTiger_UI", 3, 2, 0}, {60003, 46012, 46112, "MapLevelLion_UI", 4, 15, 0.3f},
    {60004, 46013, 46113, "MapLevelEagle_UI", 5, 2, 0},
};

LevelItemsDefine Find(std::span<const LevelItemsDefine> table, int id) {
  const auto row = std::ranges::find(table, id, &LevelItemsDefine::ID);
  return row == table.end() ? LevelItemsDefine{} : *row;
}

}  // namespace

LevelItemsDefine LevelItemManager::GetLevelItemsByID(int id) const { return Find(kLevelItems, id); }

ChallengeItemsDefine LevelItemManager::GetChallengeItemsByID(int id) const { return Find(kChallengeItems, id); }

AnimalItemsDefine LevelItemManager::GetAnimalHeadItemsByID(int id) const { return Find(kAnimalItems, id); }
