/*
 * Registers the wave strip's component; its methods sit in the header.
 */
#include "game/modes/practice/level_progress_info.h"

#include "engine/render/sprite.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(LevelProgressInfo);
