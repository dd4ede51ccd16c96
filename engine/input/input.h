#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are screen pixels from the lower left corner. The mouse is finger 0.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Letters and digits are their lower-case character: `Key{'w'}`.
enum class Key : int {
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Shift,
  Control,
  Alt,
  RightMouse,
  MiddleMouse,
  F1,  // The other function keys follow.
  KeypadEnter = F1 + 12,
};

/// The part of the window that the game is drawn in, in pixels.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static void SetSize(int width, int height);
};

/// What the player did since the last frame. A touch lasts at least two frames, however quick it was.
class Input {
 public:
  static std::span<const Touch> Touches();
  /// For widgets, which also work while the application is modal.
  static std::span<const Touch> TouchesIgnoringModal();

  /// The first finger: whether it went down, is down, or came up in this frame, and where it was last seen.
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();
  static Vec2 PointerPosition();
  static Vec2 PointerDelta();
  static float Wheel();

  static bool KeyPressed(Key key);
  static bool KeyHeld(Key key);
  static bool KeyReleased(Key key);
  /// UTF-8.
  static const std::string& TypedText();
};

/// How the window and tests feed `Input`. Events show from the next frame on.
class InputFeed {
 public:
  static void FingerDown(int finger, Vec2 position);
  /// For finger 0 this also moves the pointer while it is up.
  static void FingerMove(int finger, Vec2 position);
  static void FingerUp(int finger, Vec2 position);
  static void CancelFingers();
  static void KeyChange(Key key, bool down);
  static void Type(std::string_view text);
  static void TurnWheel(float notches);

 private:
  friend class Application;

  static void BeginFrame(bool hiddenFromGame);
};

}  // namespace engine
