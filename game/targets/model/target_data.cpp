/*
 * Registers `TargetData`, the component on a target template's root, with the engine.
 */
#include "game/targets/model/target_data.h"

#include "engine/scene/registration.h"
#include "game/targets/model/animation_player.h"

ENGINE_REGISTER(TargetData);
