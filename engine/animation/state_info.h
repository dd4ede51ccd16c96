#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A state of an animator as it was when asked for. All is empty when there is no such state.
struct StateInfo {
  /// By short name ("Behavior"), with the machines around it ("Normal.Behavior"), or by the full path.
  bool Is(std::string_view wanted) const;
  explicit operator bool() const { return !path.empty(); }

  std::string name;
  /// "Base Layer.Idle.Normal.Behavior".
  std::string path;
  /// Passes since the start. It runs on beyond 1, and below 0 when going backwards, whether the state loops or not.
  float normalizedTime = 0;
  /// Seconds that one pass takes at the state's present speed; the clip's own length while that speed is 0.
  float length = 0;
  float speed = 1;
  bool loops = false;
};

}  // namespace engine
