#pragma once

#include "engine/base/log.h"

/// The body of a function whose feature is still to come.
inline void NotBuilt(std::string_view name) { engine::LogError("{} is not built yet", name); }
