#pragma once

#include <any>
#include <functional>
#include <map>

#include "engine/base/lifetime.h"

/// Numbered messages to one object. An object has at most one handler for a code.
class ObjectMessage {
 public:
  /// Replaces an earlier handler.
  template <class Handler>
  static void AddMessage(const engine::Tracked& target, int code, Handler handler) {
    s_objectMessageManager[target.Id()][code] = std::function(std::move(handler));
  }
  static void RemoveMessage(const engine::Tracked& target, int code) {
    const auto handlers = s_objectMessageManager.find(target.Id());
    if (handlers != s_objectMessageManager.end()) handlers->second.erase(code);
  }
  static void RemoveMessage(const engine::Tracked& target) { s_objectMessageManager.erase(target.Id()); }
  static void CleraMessage() { s_objectMessageManager.clear(); }

  /// Calls the handler, if there is one that takes exactly these arguments.
  template <class... Args>
  static void AcceptMessage(const engine::Tracked& target, int code, Args... args) {
    const auto handlers = s_objectMessageManager.find(target.Id());
    if (handlers == s_objectMessageManager.end() || !handlers->second.contains(code)) return;
    const std::any stored = handlers->second.at(code);  // The handler may remove itself.
    if (const auto* handler = std::any_cast<std::function<void(Args...)>>(&stored)) (*handler)(args...);
  }

 private:
  static inline std::map<int, std::map<int, std::any>> s_objectMessageManager;
};
