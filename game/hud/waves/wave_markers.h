#pragma once

#include "engine/scene/component.h"

class TargetObject;

/// How long a target takes for its run at its present speed; 0 when it has none.
float RunSeconds(TargetObject& target);

/// Puts an arrow, drawn pointing left, at the edge beyond which the target is of a screen of the UI's reference size,
/// with its label kept readable. Returns false, and does nothing, when the target is in view.
bool PointFromEdge(engine::SceneObject& arrow, engine::SceneObject& label, const TargetObject& target,
                   engine::Vec2 reference);
