/*
 * Turns an aiming error in degrees into a finger position on the screen. Press puts the finger
 * down and remembers the weapon, and must come before Steer, which measures the miss, adds the
 * target's own drift and asks PlaceFor where to drag. Bearings are taken in the space of the
 * weapon's parent, so target and sight can be subtracted.
 */
#include "tools/playtest/bot/trigger_finger.h"

#include "engine/render/camera.h"
#include "engine/widget/pointer.h"
#include "game/battle/aiming/aim_controller.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/data/features/contrast_test.h"
#include "game/data/tables/game_predata.h"

namespace playtest {

using engine::Vec2;
using engine::Vec3;

namespace {

// True as well where there is no widget at all.
bool IsFree(Vec2 point) {
  return std::ranges::all_of(engine::Pointer::WidgetsAt(point),
                             [](const auto& widget) { return widget->Tag() == "miss"; });
}

}  // namespace

bool TriggerFinger::HasRoom() const { return IsFree(game.At(0.5f, 0.5f)); }

void TriggerFinger::Press(engine::Ref<Shooter> shooter, Vec3 towards) {
  constexpr float kSharePerDegree = 0.03f;
  const Vec2 kMostOffset(0.25f, 0.15f);
  weapon = shooter;
  // The finger starts on the side away from the target: one 5 degrees to the right gives an offset
  // of -0.15, a press at 0.35 of the width. Miss reads `weapon`, which must be set by then.
  const Vec2 offset = glm::clamp(-Miss(towards, true) * kSharePerDegree, -kMostOffset, kMostOffset);
  pressedAt = game.At(0.5f + offset.x, 0.5f + offset.y);
  if (!IsFree(pressedAt)) pressedAt = game.At(0.5f, 0.5f);
  lastBearing.reset();
  isDown = true;
  game.Press(pressedAt);
}

float TriggerFinger::Steer(Vec3 point, bool allowForWind) {
  constexpr float kShareClosedInAFrame = 0.4f;
  // A larger step is no movement, but a change of target.
  constexpr float kFastestDrift = 1.5f;
  const Vec2 bearing = Bearing(point - weapon->eyeCamera->Object().Position());
  Vec2 drift = bearing - lastBearing.value_or(bearing);
  if (glm::length(drift) > kFastestDrift) drift = {};
  lastBearing = bearing;

  // Measured before the finger moves. Closing 0.4 of it takes a miss of 10 degrees to 6 and then
  // 3.6, while the drift keeps up with a moving target.
  const Vec2 miss = Miss(point, allowForWind);
  // Above and below this band lie the HUD's buttons and the cancel area.
  game.MoveTo(glm::clamp(PlaceFor(drift + miss * kShareClosedInAFrame), game.At(0.01f, 0.25f), game.At(0.99f, 0.8f)));
  return glm::length(miss);
}

Vec2 TriggerFinger::PlaceFor(Vec2 turn) const {
  if (weapon->mCurPlayer->weaponType() == GlobalTypes::WeaponType::Machinegun) {
    return game.Finger() + turn / (AimController::kDegreesPerPixel * GamePredata::Instance().CsGunSensitivity);
  }
  if (!corvane::ContrastTest::IsOriginalInput()) {
    // Here the place is reckoned from where the finger went down, not from where it is, so no turn
    // means going back there.
    return pressedAt + turn / (AimController::kDegreesPerPixel * AimController::JoystickSensitivity);
  }
  // The turning speed left after a frame of resistance moves the aim by itself, so the drag only
  // has to supply the rest.
  const Vec3 coasting = weapon->aimCtrl->Velocity() * (1 - Session::kFrameSeconds / AimController::Resistance_Time);
  const Vec2 gain = weapon->aimCtrl->DragGain();
  // The gain is nothing while the game is paused.
  if (gain.x == 0 || gain.y == 0) return game.Finger();
  return game.Finger() + (turn - Vec2(coasting.y, -coasting.x)) / gain;
}

Vec2 TriggerFinger::Bearing(Vec3 direction) const {
  // Only the direction counts, not its length: a local (1, 0, 1) gives 45 degrees right and 0 up.
  const Vec3 local = weapon->Object().Parent()->DirectionToLocal(direction);
  return glm::degrees(Vec2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z))));
}

Vec2 TriggerFinger::Miss(Vec3 point, bool allowForWind) const {
  const engine::Ray sight = weapon->SightLine();
  return Bearing(point - sight.origin) - Bearing(sight.direction + (allowForWind ? weapon->Wind() : Vec3()));
}

void TriggerFinger::MoveToCancelArea() {
  constexpr int kProbes = 24;
  for (int probe = 0; probe < kProbes * kProbes; ++probe) {
    // Probes the middles of a 24 by 24 grid, row by row: probe 25 is column 1 of row 1, at 0.0625
    // of both width and height.
    const Vec2 point = game.At((probe % kProbes + 0.5f) / kProbes, (probe / kProbes + 0.5f) / kProbes);
    const auto widget = engine::Pointer::WidgetAt(point);
    if (widget && widget->Tag() == "Finish") return game.MoveTo(point);
  }
  throw Failure("expected a cancel area while aiming");
}

void TriggerFinger::Lift() {
  // Clearing the flag in the same step makes a second call return without a release or a frame.
  if (!std::exchange(isDown, false)) return;
  game.Release();
  game.RunFrames();
}

}  // namespace playtest
