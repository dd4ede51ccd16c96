/*
 * Compares two objects of one type member by member, through the member list that each hands to a
 * visitor. `Compare` and `CompareEx` pass a rule for one pair of members to `AllMembers`, which
 * walks both lists side by side and stops at the first pair that the rule rejects.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"

/// Compares two records by the members that their `ENGINE_RECORD` lists. Either may be null.
class DeepCompare {
 public:
  template <class Record>
  static bool Compare(Record* obj, Record* another, std::string_view ignoreProperty = {}) {
    return AllMembers(obj, another,
                      [&](std::string_view name, auto& a, auto& b) { return name == ignoreProperty || a == b; });
  }

  /// Goes one level deeper: members that are records themselves are compared with `Compare`.
  template <class Record>
  static bool CompareEx(Record* obj, Record* another) {
    return AllMembers(obj, another, [](std::string_view, auto& a, auto& b) {
      // Probes at compile time whether the member can list fields of its own. Any other member
      // needs an `==`.
      if constexpr (requires(Visitor<void (*)(...)> list) { a.ListFields(list); }) {
        return Compare(&a, &b);
      } else {
        return a == b;
      }
    });
  }

 private:
  template <class Function>
  struct Visitor {
    template <class... Members>
    void Add(std::string_view names, Members&... members) {
      visit(names, members...);
    }

    Function visit;
  };

  template <class Record, class Equal>
  static bool AllMembers(Record* obj, Record* another, Equal equal) {
    // Two nulls are equal, and a null differs from any object.
    if (obj == another || !obj || !another) return obj == another;
    bool same = true;
    // The visitors nest because each list arrives as a parameter pack, and the fold below needs
    // both packs in scope.
    Visitor first{[&](std::string_view names, auto&... mine) {
      Visitor second{[&](std::string_view, auto&... theirs) {
        const std::vector<std::string> name = engine::Split(names, ',');
        size_t index = 0;
        // The fold runs from left to right, which keeps `index` in step: the third pair gets the
        // third name.
        same = (equal(engine::Trim(name[index++]), mine, theirs) && ...);
      }};
      another->ListFields(second);
    }};
    obj->ListFields(first);
    return same;
  }
};
