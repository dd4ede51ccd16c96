/*
 * Prepares and loads a target-practice battle for the ranking race or a dungeon.
 */
#include "game/modes/side_mode_battle.h"

#include "game/battle/flow/static_object_manager.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/ranking/ranking_manager.h"

bool StartSideModeBattle(int levelId, SideMode mode, int dungonCellIndex) {
  constexpr int kUsualArms = 1, kUsualGear = 100, kMusicLayer = 0;
  constexpr float kMusicFadeSeconds = 1;
  // Checked before anything is changed, so a refused call leaves the proxy, the mode flags and the
  // music as they were.
  if (PrventMultipleCall::entry()) return false;
  const bool ranked = mode == SideMode::Ranking;
  auto& proxy = Qel::Data::PlayerProxy::Instance();
  // A ranked battle always passes cell index 0, whatever the caller gave.
  proxy.create(kUsualArms, kUsualGear, kUsualGear, kUsualGear, levelId, proxy.curHand(), GameMode::Play,
               GameType::TargetPractice, {}, ranked, ranked ? 0 : dungonCellIndex);
  // The mode flags are set before the field is loaded, so code that runs during loading can
  // already read them.
  if (ranked) RankingManager::Instance().IsRanking = true;
  if (mode == SideMode::Dungeon) DungonManager::Instance().IsDungon = true;
  Qel::Sound::SoundManager::Instance().FadeOutSound(kMusicLayer, kMusicFadeSeconds);
  StaticObjectManager::LoadBattleField(levelId, GameType::TargetPractice);
  return true;
}
