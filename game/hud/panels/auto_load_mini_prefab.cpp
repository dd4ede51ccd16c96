/*
 * Lends a pooled ornament to its object while that object is enabled. Enabling takes the ornament
 * and applies any stored values, and disabling returns it after a short delay. SetData can come
 * before or after, since the values are kept and applied again to each new ornament.
 */
#include "game/hud/panels/auto_load_mini_prefab.h"

#include "engine/base/enum_names.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/hud/panels/pooled_widgets.h"

ENGINE_REGISTER(AutoLoadMiniPrefab);
ENGINE_REGISTER(AutoLoadMiniPrefabText);

std::string AutoLoadMiniPrefab::GetPrefabLoadPath(MiniPrefabType type) {
  return "NEW_Prefabs/Mini/" + engine::EnumName(type);
}

engine::Ref<engine::SceneObject> AutoLoadMiniPrefab::GetPrefab(MiniPrefabType type) {
  // The enum's name serves as both pool key and file name, so renaming a MiniPrefabType value
  // changes which prefab is loaded.
  return Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_permanent, engine::EnumName(type)},
                                         GetPrefabLoadPath(type));
}

void AutoLoadMiniPrefab::SetData(Params paramList) {
  s_paramList = std::move(paramList);
  VoluationData(*s_paramList);
}

void AutoLoadMiniPrefab::OnEnable() {
  // Enabling again within the delay cancels the release, and the ornament still held is kept as it
  // is.
  s_coroutine.Stop();
  if (p_prefab) return;
  p_prefab = GetPrefab(miniPrefabType);
  SetObjectData();
}

void AutoLoadMiniPrefab::SetObjectData() {
  p_prefab->SetParent(&Object(), engine::Keep::LocalPose);
  p_prefab->ResetLocalPose();
  if (s_paramList) VoluationData(*s_paramList);
}

void AutoLoadMiniPrefab::OnDisable() {
  constexpr float kReleaseDelay = 0.01f;
  // Clearing the member as the ornament goes back makes the next OnEnable fetch a new one.
  s_coroutine =
      corvane::Game::DelayedCall(this, [this] { PushWidget(std::exchange(p_prefab, nullptr)); }, kReleaseDelay);
}

void AutoLoadMiniPrefabText::VoluationData(const Params& paramList) {
  // SetData may call this before there is an ornament, hence the first test. An empty list leaves
  // the text alone.
  if (p_prefab && !paramList.empty()) p_prefab->GetInChildren<engine::Text>()->text = paramList.front();
}
