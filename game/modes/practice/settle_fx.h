#pragma once

#include "engine/asset/fields.h"
#include "engine/scene/component.h"

/// The pair of celebration effects that the practice popups and result panels play: the template's pose on one side,
/// its mirror image a moment later on the other.
struct SettleFx {
  /// Copies `goFx` beside the owner's object.
  void Play(engine::Component& owner);
  /// The owner calls it when it closes.
  void Clear();

  engine::Ref<engine::SceneObject> goFx;
  engine::Ref<engine::SceneObject> go_fx_left, go_fx_right;

  ENGINE_RECORD(goFx)
};
