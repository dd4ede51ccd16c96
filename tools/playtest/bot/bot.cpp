/*
 * Plays a battle as a loop of waiting, choosing, steering and letting go. A shot starts with
 * WaitUntilReady; a `Spotter` then names a mark on a target, Raise presses `finger`, Steer moves
 * it a frame at a time, and Fire or Cancel lifts it. Running frames can end the hold or the
 * battle, so IsHolding is asked again after steering, before the weapon is read. Weapon and battle
 * are looked up afresh on each call, since neither need exist while a level loads.
 */
#include "tools/playtest/bot/bot.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/battle_data_source.h"
#include "game/hud/revive/resurrection_panel.h"
#include "game/hud/tips/ui_guide_panel.h"
#include "game/targets/model/target_object.h"

namespace playtest {

using engine::Vec3;

namespace {

// Drops the fraction, so a time that is no whole number of frames comes out one frame short rather
// than long.
constexpr int FramesIn(float seconds) { return static_cast<int>(seconds / Session::kFrameSeconds); }

/// The longest that one aim is held.
constexpr int kAimFrames = FramesIn(15);

engine::Ref<ShootView> BattleView() {
  const auto battle = ShootMediator::Current();
  return battle ? battle->view : nullptr;
}

bool IsUp(const Shooter& weapon) { return weapon.Status() == Shoot_Status::Aiming; }

}  // namespace

engine::Ref<Shooter> Bot::Weapon() { return BattleView() ? BattleView()->shooter : nullptr; }

// A battle without a weapon or a player counts as still to come, whatever the static match flag
// says, so waiting goes on through loading.
bool Bot::IsOver() {
  if (!Weapon() || !Weapon()->mCurPlayer) return false;
  const auto revive = BattleView()->mResurrectPanel;
  return ShootMediator::isMatch || (revive && revive->Object().IsActiveInScene());
}

int Bot::PlayToWin() { return KeepShooting(&Bot::ShootOnce); }
int Bot::ShootTheSky() { return KeepShooting(&Bot::ShootSkyOnce); }

// Runs until WaitUntilReady finds the battle over. Only tries in a row count as vain: eleven
// failures, a shot and eleven more go through, while a twelfth in a row throws.
int Bot::KeepShooting(bool (Bot::*shoot)()) {
  constexpr int kMostShots = 500;
  constexpr int kMostVainTries = 12;
  int shots = 0;
  for (int vainTries = 0; WaitUntilReady();) {
    if ((this->*shoot)()) {
      vainTries = 0;
      if (++shots == 1) PictureFlight();
    } else {
      ++vainTries;
    }
    Expect(vainTries < kMostVainTries, "a clear shot at a target");
    Expect(shots < kMostShots, "the battle to end");
  }
  return shots;
}

// The finger goes up first, so a hold never survives this call. Readiness is tested before a frame
// is run, so a weapon that is ready already costs no waiting.
bool Bot::WaitUntilReady() {
  constexpr int kPatience = FramesIn(60);
  constexpr int kLookEvery = FramesIn(0.5f);
  finger.Lift();
  for (int frame = 1; !IsOver(); ++frame) {
    if (Weapon() && Weapon()->CanDraw() && finger.HasRoom()) {
      Picture("ready");
      return true;
    }
    Expect(frame < kPatience, Weapon() ? "the weapon to become ready" : "a battle");
    if (frame % kLookEvery == 0 && Weapon()) DismissGuides();
    game.RunFrames();
  }
  return false;
}

// Makes at most one tap per call and leaves the rest to the next look half a second later, when
// the tap has had time to change what is on the screen.
void Bot::DismissGuides() {
  for (const auto& control : game.Tappable()) {
    const bool startsHunt = control->Name() == "Btn_Enter";
    if (startsHunt || control->GetInParents<UIGuidePanel>()) return game.TapObject(control);
  }
  if (!BattleDataSource::Instance().isCameraAnimation) return;
  Picture("intro");
  if (skipsOpening) game.TapAt(game.At(0.5f, 0.5f));
}

// The wait must come first: until it succeeds Weapon() may be empty, and the spotter keeps the
// weapon it is given.
bool Bot::ShootOnce() { return WaitUntilReady() && ShootBest(Spotter(Weapon())); }
bool Bot::ShootAt(engine::Ref<TargetObject> target) { return WaitUntilReady() && ShootBest(Spotter(Weapon(), target)); }

bool Bot::ShootAt(Vec3 point) {
  if (!AimAt(point)) return false;
  Fire();
  return true;
}

bool Bot::ShootSkyOnce() {
  constexpr float kElevation = 35;
  constexpr float kDistance = 1000;
  constexpr int kStallFrames = FramesIn(3);
  if (!WaitUntilReady()) return false;
  const engine::SceneObject& rig = *Weapon()->Object().Parent();
  // A negative pitch tilts upwards. In the rig's own space the point lies about 819 ahead and 574
  // up, far enough for its bearing to hardly change.
  const Vec3 sky = rig.PointToWorld(engine::FromEuler({-kElevation, 0, 0}) * engine::kForward * kDistance);
  if (!Raise(sky)) return false;
  // The field may not let the aim rise that far, so any height will do from which nothing is hit.
  const Spotter spotter(Weapon());
  for (int frame = 0; frame < kAimFrames && IsHolding(); ++frame) {
    finger.Steer(sky, allowsForWind);
    if (!IsHolding() || !IsUp(*Weapon())) continue;
    // In the first second nothing is fired, so that the aim can rise. Then a clear miss is enough,
    // and after three seconds it fires at whatever height it has reached.
    if (frame > kStallFrames || (frame > FramesIn(1) && spotter.WouldMiss())) {
      Fire();
      return true;
    }
  }
  Cancel();
  return false;
}

// Waits for a mark, raises the weapon and follows the mark until a trial of the present aim is
// worth firing for three frames in a row. False leaves the finger up and no shot fired.
bool Bot::ShootBest(const Spotter& spotter) {
  constexpr int kPlanEvery = 12;
  constexpr int kSteadyFrames = 3;
  const int patience = FramesIn(Weapon()->mCurPlayer->IsTimed() ? 1.5f : 8);

  std::optional<Spotter::Mark> mark;
  for (int frame = 0; frame < kAimFrames && !IsOver() && !(mark = spotter.Choose()); frame += kPlanEvery) {
    game.RunFrames(kPlanEvery);
  }
  // Looking for a mark can take many frames, so readiness is checked again. That wait may outlast
  // the marked object, and Position() reads through the anchor.
  if (!mark || !WaitUntilReady() || !mark->anchor || !Raise(mark->Position())) return false;

  int steady = 0;
  for (int frame = 1; frame < kAimFrames && IsHolding(); ++frame) {
    // A lost anchor forces a new choice at once, as Steer needs a position. Without a better mark
    // the old one is kept only while its target stands, which keeps the anchor usable below.
    if (frame % kPlanEvery == 0 || !mark->anchor) {
      const auto better = spotter.Choose(mark->target);
      if (!better && !mark->IsThere()) break;
      if (better) mark = better;
    }
    finger.Steer(mark->Position(), allowsForWind);
    if (!IsHolding()) break;
    if (frame == FramesIn(0.2f)) Picture("aiming");
    // Within the patience a mark worth 10 waits for an aim worth 10. After that 1 will do, which
    // still rules out a shot that hits something to be spared.
    const int wanted = frame < patience ? mark->worth : 1;
    steady = IsUp(*Weapon()) && spotter.WorthOfFiring() >= wanted ? steady + 1 : 0;
    // For its picture the scope is given the time to open.
    const bool posing = !pictures.empty() && !std::ranges::count(picturesTaken, "scope") && frame < FramesIn(1.2f);
    if (steady >= kSteadyFrames && !posing) {
      Picture("scope");
      Fire();
      return true;
    }
  }
  Cancel();
  return false;
}

// On success the finger is still down, so the caller must follow with Fire or Cancel. If the
// weapon is up already, it is steered on from where it points.
bool Bot::AimAt(Vec3 point) {
  constexpr float kCloseEnough = 0.01f;
  constexpr int kSteadyFrames = 5;
  if (!IsHolding() && !(WaitUntilReady() && Raise(point))) return false;
  for (int frame = 0, steady = 0; frame < kAimFrames && IsHolding(); ++frame) {
    const float degreesOff = finger.Steer(point, allowsForWind);
    steady = IsHolding() && IsUp(*Weapon()) && degreesOff < kCloseEnough ? steady + 1 : 0;
    if (steady == kSteadyFrames) return true;
  }
  Cancel();
  return false;
}

bool Bot::ShootNear(engine::Ref<TargetObject> target, float mostSeconds) {
  constexpr float kCloseEnough = 0.3f;
  constexpr float kNear = 2;
  constexpr int kPlanEvery = 12;
  // Until it is near, the aim must come this much closer within the time, or the target is given up.
  constexpr float kClosing = 0.9f;
  constexpr int kClosingFrames = FramesIn(0.5f);
  if (!target || !Spotter::IsStanding(*target) || !WaitUntilReady()) return false;
  // A machine gun fires for as long as it is held on a target.
  const bool firesWhileHeld = Weapon()->mCurPlayer->weaponType() == GlobalTypes::WeaponType::Machinegun;
  // The spotter wants a line of fire that the weapon can face and that nothing else stops.
  const Spotter spotter(Weapon(), target);
  std::optional<Spotter::Mark> mark = spotter.Choose();
  if (!mark || !Raise(mark->Position())) return false;
  float closest = std::numeric_limits<float>::max();
  const int frames = std::min(FramesIn(mostSeconds), kAimFrames);
  for (int frame = 1, stalled = 0; frame < frames && IsHolding() && mark->IsThere(); ++frame) {
    const float degreesOff = finger.Steer(mark->Position(), allowsForWind);
    // Must be worked out before `closest` takes in this frame. With a closest of 10 degrees, 8.9
    // restarts the count, while 9.5 adds to it; under 2 degrees the count stays at 0.
    stalled = degreesOff < kNear || degreesOff < closest * kClosing ? 0 : stalled + 1;
    closest = std::min(closest, degreesOff);
    const bool settled = !firesWhileHeld && degreesOff < kCloseEnough && IsHolding() && IsUp(*Weapon());
    if (settled || stalled == kClosingFrames) break;
    // An empty choice must leave the loop here, because the loop's condition reads through the
    // mark.
    if (frame % kPlanEvery == 0 && !(mark = spotter.Choose(target))) break;
  }
  Fire();
  return closest < kNear;
}

bool Bot::Raise(Vec3 towards) {
  finger.Press(Weapon(), towards);
  if (IsHolding()) return true;
  finger.Lift();
  return false;
}

// Also guards the callers: when it is true there is a weapon that is drawing or aiming, so they
// may dereference Weapon().
bool Bot::IsHolding() const {
  if (!finger.IsDown() || !Weapon() || IsOver()) return false;
  return Weapon()->Status() == Shoot_Status::Drawing || IsUp(*Weapon());
}

void Bot::Fire() {
  finger.Lift();
  game.RunFrames();
}

void Bot::Cancel() {
  // Only an aiming weapon is taken to the cancel area, since the search for that area throws when
  // it finds none. A weapon still drawing is simply let go.
  if (IsHolding() && IsUp(*Weapon())) finger.MoveToCancelArea();
  finger.Lift();
}

void Bot::Picture(std::string_view moment) {
  if (pictures.empty() || std::ranges::count(picturesTaken, moment) > 0) return;
  picturesTaken.emplace_back(moment);
  game.Shot(pictures + "-" + std::string(moment));
}

void Bot::PictureFlight() {
  constexpr float kLooseSeconds = 0.1f;
  constexpr float kBurstSeconds = 0.15f;
  const auto shot = pictures.empty() || !Weapon() ? nullptr : Weapon()->mCurPlayer->CurShoot();
  if (!shot) return;
  // With a hit time of 0.6 seconds the flight is pictured after 0.4 seconds, about halfway, and
  // the impact 0.45 seconds later, once the hit has had time to show.
  game.RunSeconds(kLooseSeconds + shot->hitTime / 2);
  Picture("flight");
  game.RunSeconds(shot->hitTime / 2 + kBurstSeconds);
  Picture("impact");
}

}  // namespace playtest
