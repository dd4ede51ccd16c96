/*
 * Registers two behavior variants whose overrides in the header are empty.
 */
#include "game/targets/animals/behavior_variants.h"

#include "engine/scene/registration.h"

ENGINE_REGISTER(TreeBehavior);
ENGINE_REGISTER(MaBehavior);
