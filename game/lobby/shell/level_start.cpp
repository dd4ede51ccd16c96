/*
 * Leads from a chosen level to its battle in two separate steps. OpenPanel only makes the level
 * current and opens a popup beneath the latest lobby root, while Begin writes the match into the
 * player proxy and then loads the battlefield.
 */
#include "game/lobby/shell/level_start.h"

#include "engine/scene/object_template.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/state/current_level.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/shell/game_view.h"

void LevelStart::OpenPanel(int levelID) {
  // Comes first, because CurrentLevel below depends on it.
  Global::SetCurrLevel(levelID);
  corvane::WeaponAttributeData::Instance().currentUseWeaponType = GlobalDataSource::Instance().WeaponType();
  if (Global::GameType{CurrentLevel().gameType} == Global::GameType::Animal) {
    engine::Spawn(kAnimalPanel, GameView::root);
  } else if (const auto stage = StageWrapperData::OfLevel(levelID); stage->challengeData) {
    engine::Spawn(kPreLevelPanel, GameView::root)->Get<PreLevelPanel>()->showEnterView(stage, StandardStartWorker());
  }
}

void LevelStart::Begin(int levelID, GameType gameType, Hand hand, std::vector<int> levelItems) {
  constexpr int kMusicChannel = 0;
  constexpr float kFadeSeconds = 1;
  // Checked before anything is written, so that a second tap leaves the match already being
  // started as it is.
  if (PrventMultipleCall::entry()) return;
  auto& proxy = Qel::Data::PlayerProxy::Instance();
  proxy.CreateMatch(levelID, gameType, std::move(levelItems));
  // Set after CreateMatch, so that creating the match cannot overwrite it.
  proxy.param.hand = hand;
  Qel::Sound::SoundManager::Instance().FadeOutSound(kMusicChannel, kFadeSeconds);
  StaticObjectManager::LoadBattleField(levelID, gameType);
}
