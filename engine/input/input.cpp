/*
 * Collects input as it arrives and releases it frame by frame. InputFeed queues finger events and
 * gathers keys, text and wheel turns; BeginFrame publishes them, and Input reads the result. Held
 * keys are the exception, as they change at once. A hidden frame shows the game no keys, and
 * touches only through TouchesIgnoringModal, though both go on being tracked.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct FingerEvent {
  int finger;
  TouchPhase phase;
  Vec2 position;
};

struct Keys {
  std::set<Key> pressed, released;
  std::string text;
  float wheel = 0;
};

struct State {
  std::deque<FingerEvent> fingerEvents;
  std::vector<Touch> touches;
  Vec2 pointer, pointerDelta;
  Keys comingKeys, keys;
  std::set<Key> held;
  bool hidden = false;
};

State state;
int screenWidth = 640;
int screenHeight = 1136;

Touch* FindTouch(int finger) {
  for (Touch& touch : state.touches) {
    if (touch.finger == finger) return &touch;
  }
  return nullptr;
}

/// False when the event must wait for the next frame, because its finger already shows another phase in this one.
bool Apply(const FingerEvent& event) {
  Touch* touch = FindTouch(event.finger);
  const bool keepsMoving = touch && touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
  // A tap that starts and ends between two frames shows Began in one and Ended in the next. The
  // waiting event also holds back those behind it, which keeps their order.
  if (touch && touch->phase != TouchPhase::Stationary && !keepsMoving) return false;
  // Finger 0 moves the pointer even without a touch. A cancel carries no position, so it must not.
  if (event.finger == 0 && event.phase != TouchPhase::Canceled) state.pointer = event.position;
  if (!touch) {
    if (event.phase == TouchPhase::Began) state.touches.push_back({event.finger, event.phase, event.position});
  } else if (event.phase == TouchPhase::Canceled) {
    touch->phase = event.phase;
  } else if (event.phase == TouchPhase::Ended || event.position != touch->position) {
    touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    // Deltas add up over merged moves: going from 10 to 14 to 20 gives 10.
    touch->delta += event.position - std::exchange(touch->position, event.position);
  }
  return true;
}

// Asks Touches(), so a hidden frame has no pointer presses either.
const Touch* Pointer() { return Input::Touches().empty() ? nullptr : &state.touches.front(); }

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  // At least 1, so that callers can divide by it.
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

std::span<const Touch> Input::Touches() { return state.hidden ? std::span<const Touch>() : state.touches; }
std::span<const Touch> Input::TouchesIgnoringModal() { return state.touches; }
bool Input::PointerPressed() { return Pointer() && Pointer()->phase == TouchPhase::Began; }
bool Input::PointerHeld() { return Pointer() && !Pointer()->IsOver(); }
bool Input::PointerReleased() { return Pointer() && Pointer()->IsOver(); }
Vec2 Input::PointerPosition() { return state.pointer; }
Vec2 Input::PointerDelta() { return state.pointerDelta; }
float Input::Wheel() { return state.keys.wheel; }
bool Input::KeyPressed(Key key) { return state.keys.pressed.contains(key); }
bool Input::KeyHeld(Key key) { return !state.hidden && state.held.contains(key); }
bool Input::KeyReleased(Key key) { return state.keys.released.contains(key); }
const std::string& Input::TypedText() { return state.keys.text; }

void InputFeed::FingerDown(int finger, Vec2 position) {
  state.fingerEvents.push_back({finger, TouchPhase::Began, position});
}
void InputFeed::FingerMove(int finger, Vec2 position) {
  state.fingerEvents.push_back({finger, TouchPhase::Moved, position});
}
void InputFeed::FingerUp(int finger, Vec2 position) {
  state.fingerEvents.push_back({finger, TouchPhase::Ended, position});
}

void InputFeed::CancelFingers() {
  // A finger whose Began was still waiting here never appears, since Apply ignores later events of
  // an unknown finger.
  state.fingerEvents.clear();
  for (const Touch& touch : state.touches) state.fingerEvents.push_back({touch.finger, TouchPhase::Canceled});
}

void InputFeed::KeyChange(Key key, bool down) {
  // `insert` tells whether the key was up before, so key repeats don't count as presses.
  if (down && state.held.insert(key).second) state.comingKeys.pressed.insert(key);
  if (!down && state.held.erase(key)) state.comingKeys.released.insert(key);
}

void InputFeed::Type(std::string_view text) { state.comingKeys.text += text; }
void InputFeed::TurnWheel(float notches) { state.comingKeys.wheel += notches; }

void InputFeed::BeginFrame(bool hiddenFromGame) {
  state.hidden = hiddenFromGame;
  state.keys = std::exchange(state.comingKeys, {});
  // Dropped rather than kept, so that what is typed in a hidden frame doesn't reach the game
  // later.
  if (hiddenFromGame) state.keys = {};

  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  // Comes before the events, since Apply takes any phase but Stationary to be one already shown in
  // this frame.
  for (Touch& touch : state.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  const Vec2 before = state.pointer;
  while (!state.fingerEvents.empty() && Apply(state.fingerEvents.front())) state.fingerEvents.pop_front();
  // A press gives no delta, since the pointer may have jumped there from where the last touch
  // ended.
  state.pointerDelta = hiddenFromGame || Input::PointerPressed() ? Vec2() : state.pointer - before;
}

}  // namespace engine
