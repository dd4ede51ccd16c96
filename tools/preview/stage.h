#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace preview {

/// What the command line says of the camera; the rest is worked out.
struct View {
  std::optional<engine::Vec3> from, at;
  std::optional<float> fieldOfView;
};

/// Makes the template, scene or model at that path without the game's components, which need a running game.
engine::Ref<engine::SceneObject> Stage(const std::string& path);
/// Holds whatever has a clip or state of that name at that time. Throws when nothing has.
void HoldClip(engine::SceneObject& subject, const std::string& name, float seconds);
/// Aims the subject's own camera, or adds one that frames it.
void Frame(engine::SceneObject& subject, const View& view);

}  // namespace preview
