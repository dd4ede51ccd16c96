/*
 * Loads the effects, sounds and event clips that the target tables name in short text lists, and
 * hands them out by status and hit zone. The base class keeps the loaded samples; TargetFx makes
 * hidden instances of them, and TargetAudioPool sorts sounds into plain ones and ones bound to a
 * zone. Lookups for a zone fall back to a default, so a list need not cover them all.
 */
#include "game/targets/model/target_pools.h"

#include <algorithm>

#include "engine/animation/clip.h"
#include "engine/asset/resources.h"
#include "engine/audio/sound.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/object_template.h"
#include "game/core/utils/orrin_utils.h"
#include "game/targets/model/target_manager.h"

namespace {

// Looks up without inserting, unlike operator[], so it works on const maps and leaves no empty
// entries behind.
template <class Map>
Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

template <class T>
void TargetEffectObject<T>::load(TargetEffStatus status, std::string_view names) {
  if (names.empty()) return;
  Samples& samples = m_FxSampe[status] = {};
  for (const auto& name : engine::Split(names, ',')) {
    // A failed load still takes its place in the list, so positions match the names; onlyLoadHit
    // depends on that.
    samples.push_back(engine::Resources::Load<T>("Prefabs/Effect/effects/" + name));
  }
}

template <class T>
auto TargetEffectObject<T>::getTargetEffect(TargetEffStatus status) const -> Samples {
  return ValueOr(m_FxSampe, status);
}

// The template bodies live in this source file, so the two versions in use are instantiated here
// for other files to link.
template class TargetEffectObject<engine::ObjectTemplate>;
template class TargetEffectObject<engine::Sound>;

void TargetFx::load(TargetEffStatus status, std::string_view names) {
  if (status == TargetEffStatus::Hit) return onlyLoadHit(names);
  generallyLoad(status, names);
}

void TargetFx::generallyLoad(TargetEffStatus status, std::string_view names) {
  TargetEffectObject::load(status, names);
  auto& instances = m_FxGameObj[status] = {};
  for (const auto& sample : getTargetEffect(status)) {
    const auto& effect = instances.emplace_back(sample ? sample->Instantiate() : nullptr);
    if (!effect) continue;
    effect->SetActive(false);
    if (parent) OrrinUtils::AddChild(effect, parent);
  }
}

// Reads "zones&names". From "1,2,3&a,b,a" it loads a and b once, then gives zones 1 and 3 the same
// instance of a and zone 2 that of b. Zones or names without a partner are ignored.
void TargetFx::onlyLoadHit(std::string_view text) {
  const auto halves = engine::Split(text, '&');
  if (halves.size() < 2 || halves[1].empty()) return;
  const auto zones = engine::Split(halves[0], ','), names = engine::Split(halves[1], ',');
  std::vector<std::string> distinct;
  for (const auto& name : names) {
    if (std::ranges::count(distinct, name) == 0) distinct.push_back(name);
  }
  generallyLoad(TargetEffStatus::Hit, engine::Join(distinct, ","));
  for (size_t i = 0; i < std::min(zones.size(), names.size()); ++i) {
    const auto slot = std::ranges::find(distinct, names[i]) - distinct.begin();
    // An unreadable zone becomes 0, the entry that getFxList uses for zones without their own.
    mHitFx[engine::ParseInt(zones[i]).value_or(0)] = m_FxGameObj[TargetEffStatus::Hit][slot];
  }
}

void TargetFx::clearAll() {
  TargetEffectObject::clearAll();
  for (const auto& [status, effects] : m_FxGameObj) {
    for (const auto& effect : effects) {
      // Destroyed before the maps are cleared, as these references lead to the instances. mHitFx
      // points to instances from this list, so it needs no pass of its own.
      if (effect) effect->Destroy();
    }
  }
  m_FxGameObj.clear();
  mHitFx.clear();
}

std::vector<engine::Ref<engine::SceneObject>> TargetFx::getFxList(TargetEffStatus status) const {
  return ValueOr(m_FxGameObj, status);
}

engine::Ref<engine::SceneObject> TargetFx::getFxList(TargetEffStatus status, int zoneIndex) const {
  return status == TargetEffStatus::Hit ? ValueOr(mHitFx, zoneIndex, ValueOr(mHitFx, 0)) : nullptr;
}

// An entry "thud@3" binds the sound to zone 3, and a later one for that zone replaces it. Plain
// "thud", zone 0 or an unreadable zone goes to the general list. Sounds that fail to load are left
// out.
void TargetAudioPool::load(TargetEffStatus status, std::string_view names) {
  if (names.empty()) return;
  Samples& plain = m_FxSampe[status] = {};
  auto& bound = m_Audios[status] = {};
  for (const auto& entry : engine::Split(names, ',')) {
    const auto parts = engine::Split(entry, '@');
    const auto sound = engine::Resources::Load<engine::Sound>("Sound/" + (parts.size() == 2 ? parts[0] : entry));
    if (!sound) continue;
    if (const int zone = parts.size() == 2 ? engine::ParseInt(parts[1]).value_or(0) : 0) {
      bound[zone] = sound;
    } else {
      plain.push_back(sound);
    }
  }
}

void TargetAudioPool::clearAll() {
  TargetEffectObject::clearAll();
  m_Audios.clear();
}

// Prefers the sound bound to the zone, then a random plain one, and gives null when the status has
// neither.
engine::Asset<engine::Sound> TargetAudioPool::getTargetEffect(TargetEffStatus status, int zoneIndex) const {
  const auto bound = ValueOr(ValueOr(m_Audios, status), zoneIndex);
  return bound ? bound : getRandomTargetEffect(status);
}

engine::Asset<engine::Sound> TargetAudioPool::getRandomTargetEffect(TargetEffStatus status) const {
  const Samples plain = getTargetEffect(status);
  return plain.empty() ? nullptr : plain[engine::Random::Range(0, plain.size())];
}

// Needs exactly two parts: "Deer#Run" asks for "Run" in the folder "deer" under Eff_Base. The
// first part is lowercased and the second kept as written.
engine::Asset<engine::Clip> TargetEventAnimClip::load(TargetManager& targetMgr, std::string_view text) const {
  const auto parts = engine::Split(text, '#');
  if (parts.size() != 2) return nullptr;
  return targetMgr.loadAsset(Eff_Base + "/" + engine::ToLower(parts[0]), parts[1]).As<engine::Clip>();
}
