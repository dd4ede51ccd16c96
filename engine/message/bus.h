#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/base/lifetime.h"

namespace engine {

/// Messages by name, with typed arguments, for parts of the game that do not know each other.
///
///     Bus::Listen("SHOOT_MISS", this, [this](float distance) { ShowMiss(distance); });
///     Bus::Broadcast("SHOOT_MISS", 2.5f);
///
/// Listeners are called in the order in which they were added, and may add and remove listeners meanwhile. The types
/// of the arguments must match exactly; a listener that expects others is skipped with a logged error.
class Bus {
 public:
  /// The listener ends with its owner. Unless the name is permanent, it also ends when a scene replaces the present
  /// one in a later frame. Returns an id for `RemoveById`.
  template <class Handler>
  static int Listen(std::string_view name, const Tracked* owner, Handler handler) {
    return ListenAs(name, owner, std::function(std::move(handler)));
  }
  /// Marks the name permanent, then listens.
  template <class Handler>
  static int ListenPermanently(std::string_view name, const Tracked* owner, Handler handler) {
    MarkPermanent(name);
    return Listen(name, owner, std::move(handler));
  }
  /// Lets the listeners of that name outlast scene loads.
  static void MarkPermanent(std::string_view name);

  /// Removes all that this owner added under that name.
  static void Remove(std::string_view name, const Tracked* owner);
  static void RemoveById(std::string_view name, int id);
  static bool HasListener(std::string_view name);
  /// Of all names together, those that still listen.
  static int ListenerCount();

  /// Does nothing when nobody listens.
  template <class... Args>
  static void Broadcast(std::string_view name, Args... args) {
    CheckArguments<Args...>();
    const std::tuple<Args...> arguments(std::move(args)...);
    Deliver(name, typeid(arguments), &arguments);
  }

 private:
  using Receiver = std::function<void(const void* arguments)>;

  template <class... Args>
  static constexpr void CheckArguments() {
    static_assert((!std::is_same_v<Args, double> && ...), "Messages carry float, not double");
    static_assert((!std::is_convertible_v<Args, const char*> && ...),
                  "Messages carry std::string and typed empty references, not literals or nullptr");
  }

  template <class Result, class... Args>
  static int ListenAs(std::string_view name, const Tracked* owner, std::function<Result(Args...)> handler) {
    CheckArguments<std::decay_t<Args>...>();
    using Arguments = std::tuple<std::decay_t<Args>...>;
    return Add(name, owner, typeid(Arguments), [handler = std::move(handler)](const void* arguments) {
      std::apply(handler, *static_cast<const Arguments*>(arguments));
    });
  }

  static int Add(std::string_view name, const Tracked* owner, const std::type_info& types, Receiver receiver);
  static void Deliver(std::string_view name, const std::type_info& types, const void* arguments);
};

}  // namespace engine
