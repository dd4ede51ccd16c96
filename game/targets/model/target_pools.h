#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/targets/model/target_types.h"

namespace engine {
class Clip;
class ObjectTemplate;
class Sound;
}  // namespace engine

class TargetManager;

/// The resources of one kind that a target has for each moment of its life.
template <class T>
class TargetEffectObject {
 public:
  using Samples = std::vector<engine::Asset<T>>;

  virtual ~TargetEffectObject() = default;
  /// `names` are separated by commas. One that loads nothing leaves an empty slot.
  virtual void load(TargetEffStatus status, std::string_view names);
  Samples getTargetEffect(TargetEffStatus status) const;
  virtual void clearAll() { m_FxSampe.clear(); }

 protected:
  std::map<TargetEffStatus, Samples> m_FxSampe;
};

/// A target's effects, made in advance and hidden.
class TargetFx : public TargetEffectObject<engine::ObjectTemplate> {
 public:
  /// For `Hit` the text pairs zones with names: "1,2&spark,flame".
  void load(TargetEffStatus status, std::string_view names) override;
  void clearAll() override;
  std::vector<engine::Ref<engine::SceneObject>> getFxList(TargetEffStatus status) const;
  /// The hit effect of that zone, or else that of zone 0.
  engine::Ref<engine::SceneObject> getFxList(TargetEffStatus status, int zoneIndex) const;

  engine::Ref<engine::SceneObject> parent;

 private:
  void generallyLoad(TargetEffStatus status, std::string_view names);
  void onlyLoadHit(std::string_view text);

  std::map<TargetEffStatus, std::vector<engine::Ref<engine::SceneObject>>> m_FxGameObj;
  std::map<int, engine::Ref<engine::SceneObject>> mHitFx;
};

/// A target's sounds.
class TargetAudioPool : public TargetEffectObject<engine::Sound> {
 public:
  using TargetEffectObject::getTargetEffect;

  /// "clang@2" binds a sound to zone 2.
  void load(TargetEffStatus status, std::string_view names) override;
  void clearAll() override;
  /// The sound bound to that zone, or else a random unbound one.
  engine::Asset<engine::Sound> getTargetEffect(TargetEffStatus status, int zoneIndex) const;
  engine::Asset<engine::Sound> getRandomTargetEffect(TargetEffStatus status) const;

 private:
  std::map<TargetEffStatus, std::map<int, engine::Asset<engine::Sound>>> m_Audios;
};

/// Fetches a target's clips from bundles.
class TargetEventAnimClip {
 public:
  /// `text` is "bundle#clip".
  engine::Asset<engine::Clip> load(TargetManager& targetMgr, std::string_view text) const;

  std::string Eff_Base = "TargetsEtc";
};
