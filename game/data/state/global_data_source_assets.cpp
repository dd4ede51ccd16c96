/*
 * Hands out shared atlases, sprites and pooled objects, loads and unloads scenes, and steers music
 * and muting. The two common atlases are fetched at first use and then kept in members. Mute flags
 * live in the player's save, so each change reads them, alters one and writes them back. Music
 * follows either the active scene or a change of `gameState`.
 */
#include <array>

#include "engine/asset/resources.h"
#include "engine/base/enum_names.h"
#include "engine/render/sprite.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/states/game_play_fsm.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"
#include "game/ui/pools/object_pool.h"

namespace {

using Qel::Sound::MuteTypeCls;
using Qel::Sound::SoundManager;
using Mute = Qel::Sound::MuteType;

constexpr std::string_view kLobbyMusic = "BGM_LOBBY";
constexpr std::string_view kBattleMusic = "AMB_FACTORY";

// An empty handle counts as idle, which lets the very first request through.
bool IsRunning(const engine::SceneLoad& load) { return load && !load.IsDone(); }

}  // namespace

engine::Asset<engine::Atlas> GlobalDataSource::GetAsset(Ludra::PoolType poolType, Ludra::UIAtlas uIAtlas) const {
  const std::string path = Ludra::GlobalConstans::uiAtlasPathDic(uIAtlas);
  const auto pool = Ludra::ObjectPool::Instance();
  if (!pool) return engine::Resources::Load<engine::Atlas>(path);  // The lobby has no pool until it needs one.
  return pool->GetAsset<engine::Atlas>({poolType, engine::EnumName(uIAtlas)}, path);
}

engine::Asset<engine::Atlas> GlobalDataSource::CommonlyAtlas() {
  // Only a successful fetch is kept; while the member is empty, each call tries again.
  if (!commonlyAtlas) commonlyAtlas = GetAsset(Ludra::PoolType::UI_permanent, Ludra::UIAtlas::Commonly);
  return commonlyAtlas;
}

engine::Asset<engine::Atlas> GlobalDataSource::BattleAtlas() {
  if (!battleAtlas) battleAtlas = GetAsset(Ludra::PoolType::UI_permanent, Ludra::UIAtlas::Battle);
  return battleAtlas;
}

engine::Asset<engine::Sprite> GlobalDataSource::GetWeaponGrade(int grade) {
  constexpr std::array kSprites = {"WeaponC_ui", "WeaponB_ui",  "WeaponA_ui",
                                   "WeaponS_ui", "WeaponSs_ui", "WeaponSSS_ui"};
  // Grades index the array from 0: 0 gives "WeaponC_ui", 5 gives "WeaponSSS_ui", and -1 or 6 gives
  // null without touching the atlas.
  return grade >= 0 && grade < std::ssize(kSprites) ? CommonlyAtlas()->GetSprite(kSprites[grade]) : nullptr;
}

engine::Ref<engine::SceneObject> GlobalDataSource::PopTagged(Ludra::UITag uITag, Ludra::PoolType poolType) {
  return Ludra::ObjectPool::Instance()->Pop({poolType, engine::EnumName(uITag)},
                                            Ludra::GlobalConstans::uiPathDic(uITag));
}

void GlobalDataSource::AdditiveLoadScene(std::string_view sceneName, engine::Action<> callback) {
  // The callback of a dropped request is never run. Loads and unloads have separate handles, so
  // one does not hold up the other.
  if (IsRunning(sceneLoad)) return;
  // For a scene that is already there, the callback runs before this method returns.
  if (engine::Scenes::IsLoaded(sceneName)) return callback();
  sceneLoad = engine::Scenes::LoadAcrossFrames(sceneName, engine::SceneMode::Additive);
  sceneLoad.WhenDone(std::move(callback));
}

void GlobalDataSource::UnLoadScene(std::string_view sceneName, engine::Action<> callback) {
  if (IsRunning(sceneUnload)) return;
  sceneUnload = engine::Scenes::Unload(sceneName);
  sceneUnload.WhenDone(std::move(callback));
}

Mute GlobalDataSource::MuteType() const { return MuteTypeCls::FromStored(corvane::Player::Instance().MuteType()); }

void GlobalDataSource::SetMuteType(Mute flags) { corvane::Player::Instance().SetMuteType(static_cast<int16_t>(flags)); }

void GlobalDataSource::SetMuteType(Mute muteType, bool isClear) {
  // Writes to the save only if the flag really changes: with `BG` already set, a call with true
  // stores nothing. The report below still goes out for `BG`, changed or not.
  if (isClear != MuteTypeCls::check(MuteType(), muteType)) {
    SetMuteType(isClear ? MuteTypeCls::set(MuteType(), muteType) : MuteTypeCls::clear(MuteType(), muteType));
  }
  if (muteType == Mute::BG) Qel::FSM::GamePlayFSM::Instance().ReportMuteChanged(isClear);
}

void GlobalDataSource::PauseSound() {
  // Has to come before the loop, which clears both flags in the save and so leaves nothing there
  // to remember.
  pausedMuteType = MuteType();
  for (Mute flag : {Mute::BG, Mute::SoundEff}) SetMuteType(flag, false);
}

void GlobalDataSource::PlaySound() {
  // Restores each flag as it was: if only `BG` was set at the pause, `BG` is set again and
  // `SoundEff` stays clear.
  for (Mute flag : {Mute::BG, Mute::SoundEff}) SetMuteType(flag, MuteTypeCls::check(pausedMuteType, flag));
}

void GlobalDataSource::PlayBGAudioClip(std::string_view clipName) {
  SoundManager& sound = SoundManager::Instance();
  // A clip that is already playing goes on from where it is instead of starting over, and an empty
  // name leaves the music alone.
  if (!clipName.empty() && !sound.IsPlaying(clipName, Mute::BG)) sound.PlayBGM(clipName, true);
}

void GlobalDataSource::PlayMainBGMusic() { PlayBGAudioClip(kLobbyMusic); }

void GlobalDataSource::PlayBGMusic() {
  const std::string& scene = engine::Scenes::ActiveName();
  // In a scene that is neither of these two nor a shooting scene, the current music simply
  // continues.
  if (scene == SceneName::GameScene || scene == SceneName::SplashScene) {
    PlayMainBGMusic();
  } else if (SceneName::isShootingScene(scene)) {
    PlayBGAudioClip(Ludra::Utils::GetBGMusicNameBySceneName(scene));
  }
}

void GlobalDataSource::SetGameState(UserGameState state) {
  if (state == gameState) return;
  if (state == UserGameState::Game) {
    SoundManager::Instance().PlayBGM(kBattleMusic, true);
  } else if (state < UserGameState::Game && gameState >= UserGameState::Game) {
    SoundManager::Instance().PlayBGM(kLobbyMusic, true);
  }
  gameState = state;
}

engine::Ref<engine::SceneObject> GlobalDataSource::CreatUpgradeEffect() {
  const auto effect = Ludra::ObjectPool::Ensure().Pop(Ludra::PrefabTag::UpgradeEffect, Ludra::PoolType::UI_Main);
  effect->SetParent(&Ludra::UIBaseController::Instance()->Object(), engine::Keep::LocalPose);
  // The offset must be set after this reset, which would otherwise wipe it out.
  effect->ResetLocalPose();
  effect->SetLocalPosition({0, 0.227f, 1.2f});
  Qel::Sound::SoundManager::Instance().Play("weapon_upgrade");
  return effect;
}
