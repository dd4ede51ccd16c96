/*
 * Loads resources before the battle needs them, spread over frames so that no single frame carries
 * all the reads. ReadBattleAhead first has WantedBy collect names from the fixed lists, the weapon
 * and the targets, then loads sounds, then templates, with a Pace deciding when to wait.
 * ReadTargetsAhead works on its own from the level's rows, before any target object is needed.
 */
#include "game/battle/flow/battle_read_ahead.h"

#include <set>
#include <string>
#include <vector>

#include "engine/asset/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/core/sound/sound_loader.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/ui/framework/global_constans.h"

namespace {

using Qel::Loader::ResCacheMode;
using Qel::Sound::SoundLoader;

/// A template costs up to a few milliseconds to read, and a sound only its document: its file is read on another
/// thread.
constexpr int kTemplatesPerFrame = 2;
constexpr int kSoundsPerFrame = 6;

/// What the battle's panels, aiming and scoring play or show in every battle.
constexpr std::string_view kBattleSounds[] = {
    Ludra::GlobalConstans::SE_READYBREATH,
    Ludra::GlobalConstans::SE_GAUGE,
    Ludra::GlobalConstans::SE_BINGOLINE,
    Ludra::GlobalConstans::VO_X10POINT_00,
    Ludra::GlobalConstans::VO_X10POINT_01,
    Ludra::GlobalConstans::VO_X10POINT_02,
    "UI_STAGE_INFO",
    "SE_GETCURRENCY",
};
constexpr std::string_view kBattleTemplates[] = {
    Ludra::GlobalConstans::bloodLoadPath,
    "Prefabs/CameraAnimation/Return",
    "NEW_Prefabs/BulletItem",
    "NEW_Prefabs/BulletItemBG",
    "NEW_Prefabs/Quasi-mirror",
    "NEW_Prefabs/TouchEdgeTipPanel",
    "NEW_Prefabs/TextUI",
};

// Collects names in sets, so a sound or template that several rows share is loaded, and counted
// against a frame, once.
struct Wanted {
  std::set<std::string> sounds, templates;

  void Sound(const std::string& name) {
    if (!name.empty()) sounds.insert(name);
  }
  // An id of 0 or less means no effect, and an id without a row is passed over.
  void Effect(int id) {
    if (const corvane::EffectDefine* row = id > 0 ? Tables().GetEffectByID(id) : nullptr) {
      if (!row->assetPath.empty()) templates.insert(row->assetPath);
    }
  }
  void Weapon(const corvane::WeaponDefine& weapon) {
    for (const std::string& round : {weapon.BulletName, weapon.ShellName}) {
      if (!round.empty()) templates.insert("Prefabs/" + round);
    }
    // Not every weapon needs a row of sounds; its rounds are collected either way.
    if (const corvane::GunAudioTypeDefine* row = Tables().GetGunAudioTypeByID(weapon.id)) {
      for (const std::string* name : {&row->Fire, &row->Reload1, &row->Reload2, &row->Shell, &row->Fill1, &row->Fill2,
                                      &row->Ready, &row->Relax, &row->switchover, &row->Show1, &row->Show2}) {
        Sound(*name);
      }
    }
  }
  void Target(int type) {
    const corvane::TargetEffectDefine* row = Tables().GetTargetEffectByID(type);
    if (!row) return;
    for (const int effect : {row->RunEffectAsh, row->RunEffectWater, row->FallEffectAsh, row->FallEffectWater,
                             row->WaterFlowerEffect, row->FeatherEffect}) {
      Effect(effect);
    }
    for (const std::string* name : {&row->hitSoundPath, &row->deathSoundPath, &row->FallEffectAshSoundPath,
                                    &row->FallEffectWaterSoundPath, &row->WaterFlowerEffectSoundPath,
                                    &row->WaterFlowerEffectSoundPath01, &row->FlySoundPath, &row->HowlSoundPath}) {
      Sound(*name);
    }
  }
};

/// Counts the reads of a frame: once `per` are made, the next waits for the next frame.
struct Pace {
  explicit Pace(int per) : per(per), left(per) {}
  // True tells the caller to wait for a frame and then make its read, which is why the new count
  // starts at per - 1. With per = 2 the answers run false, false, true, false, true: two reads in
  // each frame.
  bool FrameIsFull() {
    if (left-- > 0) return false;
    left = per - 1;
    return true;
  }
  int per, left;
};

Wanted WantedBy(const TargetManager& targets, const corvane::WeaponDefine* weapon) {
  Wanted wanted;
  for (const std::string_view name : kBattleSounds) wanted.Sound(std::string(name));
  for (const std::string_view path : kBattleTemplates) wanted.templates.emplace(path);
  if (weapon) wanted.Weapon(*weapon);
  // Many targets can share a type, so the types are gathered first and each row is looked up once.
  std::set<int> types;
  for (const auto& target : targets.GetAllTargets()) {
    if (target && target->m_targetData) types.insert(target->m_targetData->Type);
  }
  for (const int type : types) wanted.Target(type);
  return wanted;
}

}  // namespace

engine::Routine ReadTargetsAhead(const corvane::LevelDefine* level) {
  std::set<std::string> read;
  for (const corvane::TargetDataDefine* row : TargetManager::RowsOf(*level)) {
    std::string path = TargetObject::TemplatePath(*row);
    // Tested before the wait, so a repeated template costs no frame.
    if (!read.insert(path).second) continue;
    co_await engine::NextFrame();
    engine::Resources::Load<engine::ObjectTemplate>(path);
  }
}

engine::Routine ReadBattleAhead(engine::Ref<TargetManager> targets, const corvane::WeaponDefine* weapon) {
  if (!targets) co_return;
  // The names are copied out before this routine first waits, so the loops below touch neither the
  // targets nor the weapon.
  const Wanted wanted = WantedBy(*targets, weapon);
  Pace sounds(kSoundsPerFrame);
  for (const std::string& name : wanted.sounds) {
    if (sounds.FrameIsFull()) co_await engine::NextFrame();
    if (const SoundLoader::Clip clip = SoundLoader::Instance().Load(name, ResCacheMode::Cache)) clip->ReadAhead();
  }
  // The sounds that the field, the targets and the rig carry themselves.
  for (const auto& source : engine::Scenes::FindAll<engine::SoundSource>(engine::Inactive::Include)) {
    if (sounds.FrameIsFull()) co_await engine::NextFrame();
    // Frames pass while this list is walked, so a source found at the start may be gone by its
    // turn.
    if (source && source->sound) source->sound->ReadAhead();
  }
  // Starts with a full allowance, so the first templates can fall in the same frame as the last
  // sounds.
  Pace templates(kTemplatesPerFrame);
  for (const std::string& path : wanted.templates) {
    if (templates.FrameIsFull()) co_await engine::NextFrame();
    engine::Resources::Load<engine::ObjectTemplate>(path);
  }
}
