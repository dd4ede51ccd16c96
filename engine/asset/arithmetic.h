#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Works out numbers joined by + - * / % with brackets, and `floor`, `sin` and `cos` (of degrees).
/// Nothing when the text is no such sum.
std::optional<double> Calculate(std::string_view sum);

}  // namespace engine
