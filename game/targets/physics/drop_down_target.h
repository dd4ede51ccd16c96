#pragma once

#include "game/targets/model/animation_player.h"

/// A target that falls when it is hit.
class DropDownTarget : public AnimationPlayer {};
