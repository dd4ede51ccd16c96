#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Holds a small pooled ornament as its child for as long as it is active.
class AutoLoadMiniPrefab : public engine::Component {
 public:
  enum class MiniPrefabType { Multiple, Power, Button, GoldBuffer };
  using Params = std::vector<std::string>;

  /// What the ornament shows, now or once it is there.
  void SetData(Params paramList);

  static std::string GetPrefabLoadPath(MiniPrefabType type);
  static engine::Ref<engine::SceneObject> GetPrefab(MiniPrefabType type);

 protected:
  virtual void VoluationData(const Params& paramList) {}
  virtual void SetObjectData();

  engine::Ref<engine::SceneObject> p_prefab;

 private:
  ENGINE_COMPONENT(AutoLoadMiniPrefab, miniPrefabType);

  void OnEnable() override;
  void OnDisable() override;

  MiniPrefabType miniPrefabType = MiniPrefabType::Multiple;
  engine::RoutineHandle s_coroutine;
  std::optional<Params> s_paramList;
};

/// One that writes its first value into the ornament's text.
class AutoLoadMiniPrefabText : public AutoLoadMiniPrefab {
 protected:
  void VoluationData(const Params& paramList) override;

 private:
  ENGINE_COMPONENT(AutoLoadMiniPrefabText);
};
