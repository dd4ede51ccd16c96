#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/base/ordered_map.h"

/// The map operations on the save record's maps, which are lists of `key`/`value` entries in insertion order.
/// An enumeration stands for its number.
namespace corvane::entries {

template <class T>
auto Stored(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else {
    return value;
  }
}

template <class List, class Key>
auto Position(List& list, const Key& key) {
  return std::find_if(list.begin(), list.end(), [key = Stored(key)](const auto& entry) { return entry.key() == key; });
}

/// The entry, or null.
template <class List, class Key>
auto* Find(List& list, const Key& key) {
  const auto position = Position(list, key);
  return position == list.end() ? nullptr : &*position;
}

template <class List, class Key>
bool Contains(const List& list, const Key& key) {
  return Find(list, key) != nullptr;
}

template <class List, class Key, class Value>
Value Get(const List& list, const Key& key, Value fallback) {
  const auto* entry = Find(list, key);
  return entry ? static_cast<Value>(entry->value()) : fallback;
}

template <class List, class Key>
auto& FindOrAdd(List* list, const Key& key) {
  auto* entry = Find(*list, key);
  if (!entry) {
    entry = list->Add();
    entry->set_key(Stored(key));
  }
  return *entry;
}

template <class List, class Key, class Value>
void Set(List* list, const Key& key, const Value& value) {
  FindOrAdd(list, key).set_value(Stored(value));
}

/// Returns whether the key was new.
template <class List, class Key, class Value>
bool SetIfAbsent(List* list, const Key& key, const Value& value) {
  if (Contains(*list, key)) return false;
  Set(list, key, value);
  return true;
}

/// An absent count starts from 0.
template <class List, class Key>
void Increase(List* list, const Key& key, int amount) {
  Set(list, key, Get(*list, key, 0) + amount);
}

/// Returns whether the key was there.
template <class List, class Key>
bool Remove(List* list, const Key& key) {
  const auto position = Position(*list, key);
  if (position == list->end()) return false;
  list->erase(position);
  return true;
}

template <class Value, class List>
engine::OrderedMap<int, Value> ToMap(const List& list) {
  engine::OrderedMap<int, Value> map;
  for (const auto& entry : list) map[entry.key()] = static_cast<Value>(entry.value());
  return map;
}

}  // namespace corvane::entries
