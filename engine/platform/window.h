#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct WindowOptions {
  std::string title;
  /// A real window shrinks to fit the desktop.
  int width = 640, height = 1136;
  /// Draws with no display, at exactly that size.
  bool offscreen = false;
  /// Lets keys other than Escape, the other mouse buttons and further fingers reach the game.
  bool debugInput = false;
};

/// Says, in words for the player, why no window could be opened.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The game's one window. While it exists `Graphics` is started and `Screen` has the size of its portrait area.
class Window {
 public:
  /// Throws `WindowError`.
  explicit Window(const WindowOptions& options);
  ~Window();

  /// Runs and shows frames, no faster than the frame rate limit, until the application quits; then shuts it down.
  void Run(const std::function<void()>& afterFrame = {});

  /// Passes on what the player did: touches and keys, resizing, minimising as a pause and closing as quitting.
  void PollEvents();
  /// Shows the frame that was drawn last.
  void Present();

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace engine
