#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/language.h"

/// The wording of the few texts that the splash screen shows before the language table is loaded, in the languages
/// that the game ships. Nothing for English, for any other language and for any other text.
std::optional<std::string_view> BootWording(std::string_view english, engine::Language language);
