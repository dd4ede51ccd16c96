#pragma once

#include "game/data/attributes/attribute_info.h"

/// How far the weapon in use falls short of what a level recommends.
enum class AttributeWarning { None, YellowWarn, RedWarn };

/// A reload time must be at most what is asked, and everything else at least.
constexpr bool MeetsRequirement(corvane::AttributeInfo::AttributeType type, float value, float required) {
  return type == corvane::AttributeInfo::AttributeType::Reload ? value <= required : value >= required;
}

/// One weapon attribute that a level asks for.
struct AttributeShowData {
  /// Compares the weapon in use with the two values.
  void UpdateState();

  corvane::AttributeInfo::AttributeType type = corvane::AttributeInfo::AttributeType::NoFind;
  float value = 0;
  /// Short of this, the level should not be entered.
  float noEntryValue = 0;
  AttributeWarning state = AttributeWarning::None;
};
