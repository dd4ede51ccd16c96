#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

/// A second base for a component that shows immediate-mode debug widgets over the game while it is running.
class DebugDrawn {
 public:
  DebugDrawn();
  DebugDrawn(const DebugDrawn&) = delete;
  virtual ~DebugDrawn();

  /// Called in every frame, inside a bare Dear ImGui window that covers the screen.
  virtual void OnDebugDraw() = 0;
};

/// Widgets at fixed places, for `OnDebugDraw`; call Dear ImGui itself for any other. Areas are in screen pixels and,
/// unlike elsewhere, measured from the top left corner.
namespace DebugWidgets {

inline constexpr float kTextSize = 13;

/// Whether it was clicked.
bool Button(const Rect& area, const std::string& label, float textSize = kTextSize);
void Label(const Rect& area, const std::string& text, float textSize = kTextSize, Color colour = kWhite);

}  // namespace DebugWidgets
}  // namespace engine
