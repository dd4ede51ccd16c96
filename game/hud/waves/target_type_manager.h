#pragma once

#include <map>
#include <string_view>

/// Sorts the range's templates into kinds of target.
class TargetTypeManager {
 public:
  /// The kind of scenery and of what carries targets.
  static constexpr int kNoTarget = -1;

  /// By the template's name.
  static const std::map<std::string_view, int>& targetType();
};
