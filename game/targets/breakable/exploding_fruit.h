#pragma once

#include "game/targets/model/animation_player.h"

/// A fruit that bursts when it is hit.
class ExplodingFruit : public AnimationPlayer {};
