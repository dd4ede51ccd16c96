/*
 * Registers the sprite-holding component with the engine; the template base does the rest.
 */
#include "game/ui/framework/sprite_load.h"

#include "engine/scene/registration.h"

namespace Ludra {

ENGINE_REGISTER(SpriteLoad);

}  // namespace Ludra
