#pragma once

#include <vector>

#include "engine/base/lifetime.h"

namespace engine {

/// An event with listeners, called in the order in which they were added. A listener ends with its owner.
/// Listeners may add and remove listeners, or destroy the signal, while it is being raised.
template <class... Args>
class Signal {
 public:
  /// A null owner listens for ever. Returns an id for `RemoveById`.
  int Add(const Tracked* owner, std::function<void(Args...)> function) {
    std::erase_if(listeners, [](const auto& listener) { return listener->Ended(); });
    listeners.push_back(std::make_shared<Listener>(Listener{++lastId, owner != nullptr, owner, std::move(function)}));
    return lastId;
  }

  void Remove(const Tracked* owner) {
    RemoveIf([&](const Listener& listener) { return listener.owned == (owner != nullptr) && listener.owner == owner; });
  }
  void RemoveById(int id) {
    RemoveIf([&](const Listener& listener) { return listener.id == id; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    for (const auto& listener : listeners) {
      if (!listener->Ended()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    for (const auto snapshot = listeners; const auto& listener : snapshot) {
      if (listener->Ended()) continue;
      const Owner owner = listener->owner;
      Guarded(owner.Get(), [&] { listener->function(args...); });
    }
  }

 private:
  struct Listener {
    int id;
    bool owned;
    Ref<const Tracked> owner;
    std::function<void(Args...)> function;
    bool removed = false;

    bool Ended() const { return removed || (owned && !owner); }
  };

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    for (const auto& listener : listeners) listener->removed = matches(*listener);
    std::erase_if(listeners, [](const auto& listener) { return listener->Ended(); });
  }

  std::vector<std::shared_ptr<Listener>> listeners;
  int lastId = 0;
};

}  // namespace engine
