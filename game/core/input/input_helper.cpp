/*
 * Answers touch and pointer questions from the engine's current input state and keeps nothing
 * between calls. The fraction versions rescale the pixel versions, and both time functions depend
 * on whether there is a touch.
 */
#include "game/core/input/input_helper.h"

#include "engine/input/input.h"
#include "engine/routine/time.h"

namespace Qel::Util {
namespace {

using engine::Input;
using engine::Vec3;

bool AnyTouchIs(engine::TouchPhase phase) {
  return std::ranges::count(Input::Touches(), phase, &engine::Touch::phase) > 0;
}

// Dividing by a z of 1 keeps z as it is: on a 1000 by 500 screen, (250, 250, 0) gives (0.25, 0.5,
// 0).
Vec3 AsScreenFractions(Vec3 point) { return point / Vec3(engine::Screen::Size(), 1); }

}  // namespace

int InputHelper::touchCount() { return static_cast<int>(Input::Touches().size()); }

bool InputHelper::IsPressed() { return AnyTouchIs(engine::TouchPhase::Began); }

bool InputHelper::IsUped() { return AnyTouchIs(engine::TouchPhase::Ended); }

bool InputHelper::IsPressedBackButton() { return Input::KeyPressed(engine::Key::Space); }

Vec3 InputHelper::TouchPos() { return IsPress() ? Vec3(Input::Touches().front().position, 0) : Vec3(); }

Vec3 InputHelper::MousePos() { return {Input::PointerPosition(), 0}; }

Vec3 InputHelper::TouchPos01() { return AsScreenFractions(TouchPos()); }

Vec3 InputHelper::MousePos01() { return AsScreenFractions(MousePos()); }

std::vector<Vec3> InputHelper::TouchPosArray() {
  std::vector<Vec3> positions;
  for (const engine::Touch& touch : Input::Touches()) positions.emplace_back(touch.position, 0);
  return positions;
}

float InputHelper::TouchDeltaTime() { return IsPress() ? engine::Time::UnscaledDelta() : engine::Time::Delta(); }

float InputHelper::TouchDeltaRev() {
  // A scaled time of 0.01 over a real 0.02 gives 0.5. Zero over zero is NaN, which the check below
  // turns into 1.
  const float ratio = engine::Time::Delta() / TouchDeltaTime();
  return std::isfinite(ratio) ? ratio : 1;
}

}  // namespace Qel::Util
