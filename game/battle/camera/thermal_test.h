#pragma once

#include "engine/scene/component.h"

/// Shows its camera's view as a thermal image while it is enabled.
class ThermalTest : public engine::Component {};
