#pragma once

#include "engine/scene/component.h"

/// Flies awarded currency to the lobby's counters.
class CurrencyAniCtrl : public engine::Component {};
