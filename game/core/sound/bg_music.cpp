/*
 * Picks the background music when the level or the mute setting changes. Battle scenes get the
 * track that is looked up by their name, and the lobby theme serves the scenes around them.
 * `forBGPhase` carries over whether the player has come from a match.
 */
#include "game/core/sound/bg_music.h"

#include "engine/scene/registration.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/ui/framework/ludra_utils.h"

namespace {

using Qel::Data::ShootPhase;
using Qel::FSM::GameState;
using Qel::Sound::MuteTypeCls;
using Qel::Sound::SoundManager;

void PlayFieldMusic(const std::string& scene) {
  // For other scenes nothing is called, so music that is already playing goes on.
  if (SceneName::isShootingScene(scene))
    SoundManager::Instance().PlayBGM(Ludra::Utils::GetBGMusicNameBySceneName(scene));
}

}  // namespace

ENGINE_REGISTER(BGMusic);

void BGMusic::OnLevelChanged(const Param& param) {
  const auto* change = std::any_cast<Qel::FSM::LevelChanged>(&param.obj);
  if (!change || param.NowGameState != GameState::LevelChanged) return;
  const std::string& scene = change->targetLevel;
  if (scene != SceneName::GameScene && scene != SceneName::RecScene) return PlayFieldMusic(scene);

  StaticObjectManager::safeFree();
  // Reading the phase also clears it, so one match affects only one arrival.
  const bool afterMatch =
      std::exchange(Qel::Data::PlayerProxy::Instance().forBGPhase, ShootPhase::None) != ShootPhase::None;
  // The title has started the theme when the player comes straight on to the lobby, and it plays on from there.
  SoundManager& sound = SoundManager::Instance();
  const bool playing = sound.IsPlaying(kLobbyMusic, Qel::Sound::MuteType::BG);
  if ((!afterMatch || scene == SceneName::RecScene) && !playing) sound.PlayBGM(kLobbyMusic);
}

void BGMusic::OnMuteChanged(const Param& param) {
  constexpr int kMusicChannel = 0;
  if (param.NowGameState != GameState::MuteChanged) return;
  const std::string& scene = Qel::FSM::GamePlayFSM::Instance().CurScene();
  // `check` asks whether the stored flags include music: `ALL` (3) and `BG` (1) do, `SoundEff` (2)
  // does not. The payload must hold an `int16_t`, as `any_cast` throws on another type.
  if (MuteTypeCls::check(MuteTypeCls::FromStored(std::any_cast<int16_t>(param.obj)), Qel::Sound::MuteType::BG)) {
    SoundManager::Instance().Stop(kMusicChannel);
  } else if (scene == SceneName::GameScene || scene == SceneName::SplashScene) {
    SoundManager::Instance().PlayBGM(kLobbyMusic);
  } else {
    PlayFieldMusic(scene);
  }
}
