#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The same text in another encoding, such as "UTF-8" or "GBK". Nothing when an encoding is unknown or the text does
/// not fit it.
std::optional<std::string> Recode(std::string bytes, std::string_view from, std::string_view to);

}  // namespace engine
