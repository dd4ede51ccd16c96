/*
 * Opens the SDL window with its OpenGL ES context, feeds input to the game and runs the frame
 * loop. Unless the application is paused, each turn of Run polls events, runs one application
 * frame, presents it and sleeps until the next is due. Events pass through State, which turns
 * mouse and touch positions into pixels counted from the lower left corner of the area, the
 * centred strip that is presented. FitScreen works that area out anew whenever the size changes.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <map>
#include <thread>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kWidestAspect = 640.0f / 1136;
constexpr float kMostOfDesktop = 0.9f;
constexpr int kSmallestWidth = 180, kSmallestHeight = 320;

[[noreturn]] void Fail(std::string_view problem) { throw WindowError(fmt::format("{} ({})", problem, SDL_GetError())); }

void StartVideo(bool offscreen) {
  // The drivers are named because the library would otherwise fall back to one that shows nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : "x11,wayland",
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // A touch would otherwise arrive a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open the game's window on.");
  // These attributes apply to windows and contexts created later, so they are set before
  // SDL_CreateWindow is called.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

glm::ivec2 FirstSize(const WindowOptions& options) {
  const Vec2 wanted(options.width, options.height);
  SDL_Rect desktop;
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
  // Shrinks to 90 % of the usable height and never enlarges: 640 x 1136 on a height of 1000
  // becomes 507 x 900.
  return glm::round(wanted * std::min(1.0f, kMostOfDesktop * desktop.h / wanted.y));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  static const std::map<SDL_Keycode, Key> kNamed = {
      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},          {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},     {SDLK_LSHIFT, Key::Shift},         {SDLK_RSHIFT, Key::Shift},
      {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},        {SDLK_LALT, Key::Alt},
      {SDLK_RALT, Key::Alt},      {SDLK_KP_ENTER, Key::KeypadEnter},
  };
  // Codes 1 to 127 keep their number as a Key; function keys are counted from F1, so F5 is Key::F1
  // + 4.
  if (code > 0 && code <= SDLK_DELETE) return Key{code};
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key{static_cast<int>(Key::F1) + code - SDLK_F1};
  const auto named = kNamed.find(code);
  return named == kNamed.end() ? std::nullopt : std::optional(named->second);
}

/// The back key, and those that a text input needs.
bool IsPlayerKey(Key key) {
  return key == Key::Escape || key == Key::Backspace || key == Key::Return || key == Key::KeypadEnter;
}

}  // namespace

struct Window::State {
  // Context, then window, then the subsystem, since each needs the next. The checks cover a
  // constructor that threw halfway.
  ~State() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void FitScreen();
  // Flips y, which SDL counts downward. In a window of 1000 x 1000 pixels whose area starts at x
  // 218, the fraction (0.5, 0.25) becomes (500, 750) and then (282, 750).
  Vec2 FractionToScreen(Vec2 fraction) const { return Vec2(fraction.x, 1 - fraction.y) * pixels - area.Min(); }
  // The half aims at the middle of the mouse's point; going through a fraction bridges points and
  // pixels on a dense display.
  Vec2 MouseToScreen(int x, int y) const { return FractionToScreen((Vec2(x, y) + 0.5f) / points); }
  void Handle(const SDL_Event& event);
  void OnWindowChange(const SDL_WindowEvent& event);
  void OnMouseButton(const SDL_MouseButtonEvent& event);
  void OnFinger(const SDL_TouchFingerEvent& event);
  void OnKey(std::optional<Key> key, bool down) const;

  // Must stay the first member, because the constructor hands the options to make_unique as the
  // first initialiser.
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  /// The window's size as the mouse measures it, and as it is drawn; they differ on a dense display.
  Vec2 points, pixels;
  Rect area;
  std::map<SDL_FingerID, int> fingers;
  bool mouseHeld = false;
};

void Window::State::FitScreen() {
  glm::ivec2 size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  points = size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  pixels = glm::max(size, 1);
  // Caps the width: a window of 1000 x 1000 pixels gets ceil(563.4) = 564, and a left edge of 436
  // / 2 = 218. A narrower window is used whole.
  const float width = options.offscreen ? pixels.x : std::min(pixels.x, std::ceil(pixels.y * kWidestAspect));
  area = {std::floor((pixels.x - width) / 2), 0, width, pixels.y};
  Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
}

void Window::State::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: OnWindowChange(event.window); break;
    // The mouse acts as finger 0, and its moves are passed on even with no button held.
    case SDL_MOUSEMOTION: InputFeed::FingerMove(0, MouseToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
    case SDL_MOUSEWHEEL: InputFeed::TurnWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!event.key.repeat) OnKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
  }
}

void Window::State::OnWindowChange(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Releases that come later find no held finger or mouse and are dropped, so no cancelled
      // touch ends twice.
      InputFeed::CancelFingers();
      fingers.clear();
      mouseHeld = false;
      Application::SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetPaused(false); break;
  }
}

void Window::State::OnMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  const Vec2 position = MouseToScreen(event.x, event.y);
  if (event.button == SDL_BUTTON_RIGHT) OnKey(Key::RightMouse, down);
  if (event.button == SDL_BUTTON_MIDDLE) OnKey(Key::MiddleMouse, down);
  if (event.button != SDL_BUTTON_LEFT) return;
  // A release counts only after a press that counted, but may lie outside the area.
  if (mouseHeld && !down) InputFeed::FingerUp(0, position);
  // The position is relative to the area, so its corner is added back to compare in window pixels.
  mouseHeld = down && area.Contains(position + area.Min());
  if (mouseHeld) InputFeed::FingerDown(0, position);
}

void Window::State::OnFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 position = FractionToScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    if (!fingers.empty() && !options.debugInput) return;
    // Takes the lowest free number: with 0 and 2 held, the next finger is 1.
    int number = 0;
    while (std::ranges::any_of(fingers, [&](const auto& held) { return held.second == number; })) ++number;
    fingers[event.fingerId] = number;
    InputFeed::FingerDown(number, position);
  } else if (const auto held = fingers.find(event.fingerId); held == fingers.end()) {
    return;
  } else if (event.type == SDL_FINGERMOTION) {
    InputFeed::FingerMove(held->second, position);
  } else {
    InputFeed::FingerUp(held->second, position);
    fingers.erase(held);
  }
}

void Window::State::OnKey(std::optional<Key> key, bool down) const {
  if (key && (options.debugInput || IsPlayerKey(*key))) InputFeed::KeyChange(*key, down);
}

Window::Window(const WindowOptions& options) : state(std::make_unique<State>(options)) {
  // Before the display's and the rasteriser's threads start: each thread would otherwise get a heap of its own, which
  // keeps resident what it freed, and the background jobs read pages, draw glyphs and portraits and bake meshes.
  mallopt(M_ARENA_MAX, 1);
  Graphics::PrepareDevice();
  StartVideo(options.offscreen);
  const glm::ivec2 size = FirstSize(options);
  state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!state->window) Fail("The game's window could not be opened.");
  state->context = SDL_GL_CreateContext(state->window);
  if (!state->context) Fail("The game needs OpenGL ES 3.0, which this display does not offer.");
  if (!options.offscreen) {
    SDL_SetWindowMinimumSize(state->window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
  }
  state->FitScreen();
  Graphics::Start();
}

// The body runs before state is destroyed, so Graphics stops while the context still exists.
Window::~Window() { Graphics::Stop(); }

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event);
}

void Window::Present() {
  Graphics::Present(state->area);
  SDL_GL_SwapWindow(state->window);
}

void Window::Run(const std::function<void()>& afterFrame) {
  Clock::time_point lastFrame = Clock::now(), due = lastFrame;
  for (PollEvents(); !Application::IsQuitting(); PollEvents()) {
    if (Application::IsPaused()) {
      // With null the event stays queued, and the PollEvents of the next turn handles it.
      SDL_WaitEvent(nullptr);
      continue;
    }
    const Clock::time_point now = Clock::now();
    Application::RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    Present();
    if (afterFrame) afterFrame();
    // At least 1, or a limit of 0 would divide by zero.
    const auto frame = Clock::duration(std::chrono::seconds(1)) / std::max(1, Application::FrameRateLimit());
    // On time, due advances by whole frames, so oversleeping does not add up. When late, it
    // becomes the present moment, and lost time is not made up by a burst: at a limit of 60, a
    // frame that took 40 ms is followed by no sleep.
    due = std::max(due + frame, Clock::now());
    std::this_thread::sleep_until(due);
  }
  Application::Shutdown();
}

}  // namespace engine
