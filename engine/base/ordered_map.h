/*
 * Keeps the entries in a list, which sets the walking order, and a sorted index from each key to
 * its list position, which makes lookups logarithmic. Adding and erasing must change both
 * together. Additions go through `try_emplace`, so a key that is already present keeps its place
 * and value. `Key` must be copyable, since the index holds its own copy, and ordered by `<`.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {

/// A map that is walked in insertion order. References and iterators stay valid until their entry is erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) try_emplace(key, value);
  }
  // Inserts afresh, because a copied index would hold iterators into the other map's list.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  // Moving a list keeps iterators to its elements valid, so the moved index still fits.
  OrderedMap(OrderedMap&&) noexcept = default;
  // The copy is complete before anything is replaced, so a copy that throws leaves this map
  // unchanged.
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  // Order counts: the same pairs inserted in another order are not equal.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  bool contains(const Key& key) const { return index.contains(key); }

  iterator find(const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  /// Null when the key is absent.
  Value* Find(const Key& key) {
    const iterator found = find(key);
    return found == end() ? nullptr : &found->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  // Throws `std::out_of_range` when the key is absent.
  Value& at(const Key& key) { return index.at(key)->second; }
  const Value& at(const Key& key) const { return index.at(key)->second; }
  // An absent key is appended with a value-initialized `Value`.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const iterator found = find(key); found != end()) return {found, false};
    // Builds the value in place, so `Value` need not be movable; `args` stay untouched when the
    // key was found above.
    const iterator added = entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                           std::forward_as_tuple(std::forward<Args>(args)...));
    index.emplace(added->first, added);
    return {added, true};
  }
  std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }

  iterator erase(const_iterator entry) {
    // The index goes first, because the key is read from the list node that the next line frees.
    // `entry` must not be `end()`.
    index.erase(entry->first);
    return entries.erase(entry);
  }
  size_t erase(const Key& key) {
    const const_iterator found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    index.clear();
    entries.clear();
  }

 private:
  std::list<value_type> entries;
  std::map<Key, iterator> index;
};

}  // namespace engine
