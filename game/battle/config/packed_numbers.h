#pragma once

#include <string_view>
#include <vector>

/// The groups of a table cell such as "1:2|3:4", in which `separator` is ':'. An empty group stays, without numbers,
/// and a piece that is no number reads as 0.
std::vector<std::vector<int>> PackedNumbers(std::string_view text, char separator);
