#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {
struct DateTime;
}

namespace Qel::Util {

/// The device clock, and small operations on texts and collections.
class Utils {
 public:
  /// Unix time less the offset that the device's zone had in 1970. Never compare it with `corvane::Utils::timestamp`.
  static int GetCurrentTimeUnix();
  /// The date and time that are that many seconds after the zone's own start of 1970.
  static engine::DateTime GetUnixDateTime(int64_t seconds);
  /// Seconds until local midnight.
  static int GetRemainingTimeOfTheDay();

  /// Calls the function if there is one, and otherwise gives its result type's default.
  template <class Function, class... Args>
  static auto SafeInvoke(const Function& function, Args&&... args) {
    using Result = decltype(function(std::forward<Args>(args)...));
    return function ? function(std::forward<Args>(args)...) : Result();
  }

  template <class T, class Range>
  static bool inArray(const T& element, const Range& sequence) {
    return std::ranges::find(sequence, element) != std::ranges::end(sequence);
  }

  /// The elements copied as they are; nothing for nothing.
  template <class T>
  static std::optional<std::vector<T>> CloneArray(const std::vector<T>* array) {
    if (!array) return std::nullopt;
    return *array;
  }

  /// The same keys, each with its own copy of the value, made by the value's `Clone`.
  template <class Map>
  static Map DictionaryDeepCopy(const Map& map) {
    Map copy(map.key_comp());
    for (const auto& [key, value] : map) copy.emplace(key, value.Clone());
    return copy;
  }

  /// Appends the items in order; nothing when either is missing.
  template <class Range, class T>
  static void IEnumrableToList(const Range* sequence, std::vector<T>* list) {
    if (!sequence || !list) return;
    list->insert(list->end(), std::ranges::begin(*sequence), std::ranges::end(*sequence));
  }

  /// Empties the collection when there is one; a fixed-size one keeps its size with every element reset.
  template <class Collection>
  static void safeClear(Collection* collection) {
    if (collection) collection->clear();
  }
  template <class T, size_t size>
  static void safeClear(std::array<T, size>* collection) {
    if (collection) collection->fill(T());
  }
  template <class Collection>
  static void safeFree(Collection* collection) {
    safeClear(collection);
  }
  template <class Map>
  static void saftyFree(Map* map) {
    safeClear(map);
  }

  /// Throws `QelException` when `flag`, which states the failure, is true.
  static void Assert(bool flag, std::string_view message);
  static bool checkJsonFormat(std::string_view text) { return text.starts_with('{') && text.ends_with('}'); }
  /// From "x,y,z", with plain or full-width commas; zero unless all three are there.
  static engine::Vec3 ToVector3(std::string_view text);
  /// Drops that many characters from each end.
  static std::string Sub(std::string_view text, int left, int right);
};

struct RegexHelper {
  /// Digits only, and at least one.
  static bool isWholeNumber(std::string_view text);
};

}  // namespace Qel::Util
