/*
 * Grades the current attribute value against two thresholds.
 */
#include "game/data/state/attribute_show_data.h"

#include "game/data/attributes/cache_data_class.h"

void AttributeShowData::UpdateState() {
  const float current = corvane::CacheDataClass::GetAttributeByType(type);
  const auto meets = [&](float needed) { return MeetsRequirement(type, current, needed); };
  if (meets(value)) {
    state = AttributeWarning::None;
  } else {
    // With value 100 and noEntryValue 80, a current 90 warns yellow and 70 red.
    state = meets(noEntryValue) ? AttributeWarning::YellowWarn : AttributeWarning::RedWarn;
  }
}
