/*
 * Answers the mates screen's small questions about icons, texts, ownership and progress straight
 * from the save, the tables and the atlas, keeping no state of its own.
 */
#include "game/progression/mates/mate_common.h"

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

using corvane::Player;

namespace mates {

engine::Asset<engine::Sprite> Icon(std::string_view name) {
  return engine::Resources::Load<engine::Atlas>(Global::_atlasName)->GetSprite(name);
}

// Digits that do not parse fall back to text id 0.
std::string RowText(const std::string& digits) { return Global::GetLanguage(engine::ParseInt(digits).value_or(0)); }

bool IsOwned(int mateId) { return Player::Instance().MateState(mateId) == corvane::data::MateState::MateOwn; }

bool HasPending(int equipmentId) { return Player::Instance().GetTempEquipmentFragments(equipmentId) > 0; }

// An id without a row is never complete, and a full piece does not count as complete while
// fragments of it are pending.
bool IsComplete(int equipmentId) {
  const corvane::MateEquipmentDefine* piece = Tables().GetMateEquipmentByID(equipmentId);
  return piece && !HasPending(equipmentId) &&
         Player::Instance().GetEquipmentFragments(equipmentId) >= piece->maxFragmentCount;
}

float Progress(int count, const corvane::MateEquipmentDefine& piece) {
  // 3 of 12 fragments give 0.25. A piece that needs none counts as full, which avoids a division
  // by zero.
  return piece.maxFragmentCount > 0 ? static_cast<float>(count) / static_cast<float>(piece.maxFragmentCount) : 1;
}

void PlaySound(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(std::string(name)); }

}  // namespace mates
