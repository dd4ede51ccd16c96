/*
 * Fills the panel of a battle cell from its level row and starts that battle when the player
 * presses enter. OnInit sets the goal, the gun picture and the rewards and keeps the level id that
 * OnClickEnter later passes on. Closing plays a clip first and destroys the object once the clip's
 * length has passed.
 */
#include "game/modes/dungeon/dungon_level_enter_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_level_awards.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/side_mode_battle.h"

ENGINE_REGISTER(DungonLevelEnterPanel, OnClickEnter);

namespace {

constexpr std::string_view kDisappear = "DungonDisappearAni";

}  // namespace

void DungonLevelEnterPanel::OnInit(int levelId, int cellIndex, int rowNum, int dungonType) {
  mCellIndex = cellIndex;
  mCellRowNum = rowNum;
  mCellDungonType = dungonType;
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelId);
  // Without a level row levelId stays 0, and OnClickEnter then plays its click but starts nothing.
  if (!level) return;
  textTargetScore->text = std::to_string(level->dungonCondition);
  this->levelId = levelId;
  const auto fitted = GlobalTypes::WeaponType{level->fittedWeapon};
  if (fitted == GlobalTypes::WeaponType::Shotgun) weaponShow->sprite = weapon_shotgun;
  if (fitted == GlobalTypes::WeaponType::Riflt) weaponShow->sprite = weapon_rifle;
  // Sizes the image to whichever gun picture was just set, so it has to come after both checks.
  weaponShow->SetNativeSize();
  HandleRewardData(*level);
}

void DungonLevelEnterPanel::HandleRewardData(const corvane::LevelDefine& level) {
  dungon::ShowLevelAwards(dungon::LevelAwards(level), *goRewardItem, {goldIcon, talentIcon});
}

void DungonLevelEnterPanel::OnFirstFrame() {
  // Without the clip aniLength stays 0, so Close doesn't wait for an animation.
  if (mAni && mAni->Has(kDisappear)) aniLength = mAni->Length(kDisappear);
  btnEnter->clicked.Add(this, [this] { OnClickEnter(); });
  btnClose->clicked.Add(this, [this] { Close(); });
}

void DungonLevelEnterPanel::Close() {
  Qel::Sound::PlayClick();
  if (mAni && mAni->Has(kDisappear)) mAni->Play(kDisappear);
  // A second press cancels the pending delay and starts it again, so one destroy is waiting at a
  // time.
  tween.Cancel();
  tween = engine::Tween::Delay(this, aniLength, [this] { Object().Destroy(); });
}

void DungonLevelEnterPanel::OnClickEnter() {
  Qel::Sound::PlayClick();
  if (levelId != 0) StartSideModeBattle(levelId, SideMode::Dungeon, mCellIndex);
}
