#pragma once

#include "engine/tween/tween.h"

/// Turns the mark that stands on a button while an advert is awaited, slowly enough to last longer than any wait.
/// Cancel the tween to stop it.
engine::Tween SpinWhileWaiting(const engine::Ref<engine::SceneObject>& mark);
