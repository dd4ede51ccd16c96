#pragma once

#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/math.h"

namespace NewEditWindow {

/// Small helpers for tools that show a level's data.
struct Utils {
  static std::string GetString(engine::Vec3 v) { return engine::Format("{0:F2},{1:F2},{2:F2}", v.x, v.y, v.z); }

  /// Null when there is no such element.
  template <class T>
  static const T* TryGetReferenceValue(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
  }
  template <class T>
  static T TryGetValue(const std::vector<T>& list, int index) {
    const T* element = TryGetReferenceValue(list, index);
    return element ? *element : T{};
  }
};

}  // namespace NewEditWindow
