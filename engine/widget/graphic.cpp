/*
 * Registers the plain graphic, touch area, group and mask components.
 */
#include "engine/widget/graphic.h"

#include "engine/scene/registration.h"

namespace engine {

ENGINE_REGISTER(Graphic);
ENGINE_REGISTER(TouchArea);
ENGINE_REGISTER(GroupAlpha);
ENGINE_REGISTER(RectMask);

}  // namespace engine
