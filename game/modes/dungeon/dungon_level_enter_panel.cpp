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
#include "game/battle/flow/static_object_manager.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/dungeon/dungon_pictures.h"

ENGINE_REGISTER(DungonLevelEnterPanel, OnClickEnter);

using Reward = GlobalTypes::DungonRewardType;

namespace {

constexpr std::string_view kDisappear = "DungonDisappearAni";

void PlayClick() { Qel::Sound::SoundManager::Instance().Play("UI_BUTTON"); }

}  // namespace

void DungonLevelEnterPanel::OnInit(int levelId, int cellIndex, int rowNum, int dungonType) {
  mCellIndex = cellIndex;
  mCellRowNum = rowNum;
  mCellDungonType = dungonType;
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelId);
  if (!level) return;
  textTargetScore->text = std::to_string(level->dungonCondition);
  this->levelId = levelId;
  const auto fitted = GlobalTypes::WeaponType{level->fittedWeapon};
  if (fitted == GlobalTypes::WeaponType::Shotgun) weaponShow->sprite = weapon_shotgun;
  if (fitted == GlobalTypes::WeaponType::Riflt) weaponShow->sprite = weapon_rifle;
  weaponShow->SetNativeSize();
  HandleRewardData(*level);
}

void DungonLevelEnterPanel::HandleRewardData(const corvane::LevelDefine& level) {
  goRewardItem->SetActive(false);
  for (const std::string& entry : level.dungonBattleRewards) {
    const std::vector<std::string> parts = engine::Split(entry, ':');
    if (parts.size() != 3) continue;
    const int id = std::stoi(parts[0]), count = std::stoi(parts[2]);
    const auto copy = goRewardItem->Instantiate(goRewardItem->Parent());
    copy->GetInChildren<engine::Text>()->text = std::to_string(count);
    const auto icon = copy->Find("Icon")->Get<engine::Image>();
    switch (Reward{std::stoi(parts[1])}) {
      case Reward::Gold: icon->sprite = goldIcon; break;
      case Reward::MateFragment: icon->sprite = dungon::EquipmentIcon(id); break;
      case Reward::WeaponFragment: icon->sprite = dungon::WeaponIcon(id); break;
      case Reward::TalentPoint: icon->sprite = talentIcon; break;
    }
    copy->SetActive(true);
  }
}

void DungonLevelEnterPanel::OnFirstFrame() {
  if (mAni && mAni->Has(kDisappear)) aniLength = mAni->Length(kDisappear);
  btnEnter->clicked.Add(this, [this] { OnClickEnter(); });
  btnClose->clicked.Add(this, [this] { Close(); });
}

void DungonLevelEnterPanel::Close() {
  PlayClick();
  if (mAni && mAni->Has(kDisappear)) mAni->Play(kDisappear);
  tween.Cancel();
  tween = engine::Tween::Delay(this, aniLength, [this] { Object().Destroy(); });
}

void DungonLevelEnterPanel::OnClickEnter() {
  constexpr int kArm = 1, kBow = 100, kCrosshair = 100, kArrow = 100;
  constexpr int kMusicChannel = 0;
  constexpr float kFadeSeconds = 1;
  PlayClick();
  if (levelId == 0 || PrventMultipleCall::entry()) return;
  auto& proxy = Qel::Data::PlayerProxy::Instance();
  proxy.create(kArm, kBow, kCrosshair, kArrow, levelId, proxy.curHand(), GameMode::Play, GameType::TargetPractice, {},
               false, mCellIndex);
  Qel::Sound::SoundManager::Instance().FadeOutSound(kMusicChannel, kFadeSeconds);
  DungonManager::Instance().IsDungon = true;
  StaticObjectManager::LoadBattleField(levelId, GameType::TargetPractice);
}
