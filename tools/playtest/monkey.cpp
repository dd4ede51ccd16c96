#include "tools/playtest/monkey.h"

#include "engine/platform/wall_clock.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/widget/pointer.h"
#include "game/data/save/player.h"
#include "tools/playtest/lobby.h"

namespace playtest {
namespace {

/// The button that ends the game. A player who taps it ends the run before its time and is never seen back in the
/// lobby, so the monkey, like a player who means to go on, leaves it alone.
bool LeavesTheGame(engine::Ref<engine::SceneObject> widget) {
  for (; widget; widget = widget->Parent()) {
    if (widget->Name() == "Quit") return true;
  }
  return false;
}

}  // namespace

void Monkey::PlayFor(float seconds) {
  static constexpr struct {
    void (Monkey::*act)();
    int weight;
  } kHabits[] = {
      {&Monkey::TapAControl, 40}, {&Monkey::TapAnywhere, 14}, {&Monkey::Swipe, 10}, {&Monkey::AimAndFire, 18},
      {&Monkey::PressEscape, 4},  {&Monkey::Minimise, 2},     {&Monkey::Idle, 12},
  };
  constexpr int kTotalWeight = 100;

  const int lastFrame = engine::Time::Frame() + engine::RoundToInt(seconds / Session::kFrameSeconds);
  for (; engine::Time::Frame() < lastFrame && !engine::Application::IsQuitting(); ++actions) {
    int roll = chance.Range(0, kTotalWeight);
    const auto habit =
        std::ranges::find_if(kHabits, [&](const auto& candidate) { return (roll -= candidate.weight) < 0; });
    (this->*habit->act)();
    game.RunFrames(chance.Range(0, 30));
    const auto& player = corvane::Player::Instance();
    Expect(player.Dollars() >= 0 && player.Diamonds() >= 0, "no balance is negative");
  }
}

void Monkey::ReturnToLobby() {
  // What leads back, in the order a player tries it: out of a battle, away from the question whether to leave the
  // game, past whatever a screen holds up (a prize before the card that shows it), and from another tab to the lobby's
  // own.
  static constexpr std::string_view kWaysBack[] = {
      "ShootQuit/Box/Home",
      "GameQuit/Box/Stay",
      "NewGuidePanel",
      "Skip",
      "Claim",
      "Collect",
      "Box/Close",
      "BackBtn",
      "Back",
      "BtnTargetPractice",
  };
  constexpr float kLongestWay = 120;
  game.WaitUntil(
      "the lobby to be reached again",
      [&] {
        if (IsLobbyIdle()) return true;
        if (engine::Scenes::IsLoading()) return false;
        const auto way = std::ranges::find_if(kWaysBack, [&](std::string_view name) { return game.CanTap(name); });
        if (way != std::end(kWaysBack)) {
          game.TapAt(*game.PointOf(*way));
        } else {
          game.PressEscape();
        }
        game.RunSeconds(1);
        return IsLobbyIdle();
      },
      kLongestWay);
}

void Monkey::TapAControl() {
  auto controls = game.Tappable();
  std::erase_if(controls, LeavesTheGame);
  if (controls.empty()) return TapAnywhere();
  const engine::Vec2 point =
      *engine::Pointer::ReachablePoint(*controls[chance.Range(0, static_cast<int>(controls.size()))]);
  game.TapAt(point);
  // The first tap may have opened a box whose quit button is now under the finger.
  if (chance.Value() < 0.2f) TapUnlessLeaving(point);
}

void Monkey::TapAnywhere() { TapUnlessLeaving(AnyPoint()); }

void Monkey::TapUnlessLeaving(engine::Vec2 point) {
  if (!LeavesTheGame(engine::Pointer::WidgetAt(point))) game.TapAt(point);
}

void Monkey::Swipe() {
  const engine::Vec2 from = AnyPoint();
  const engine::Vec2 to = AnyPoint();
  if (LeavesTheGame(engine::Pointer::WidgetAt(from))) return;
  game.Drag(from, to, chance.Range(0.05f, 0.6f));
}

void Monkey::AimAndFire() {
  const engine::Vec2 from = game.At(0.5f, 0.4f);
  const engine::Vec2 to = from + chance.InsideCircle() * game.At(0.1f, 0.05f);
  game.Drag(from, to, chance.Range(0.8f, 2.0f));
}

void Monkey::PressEscape() { game.PressEscape(); }

void Monkey::Minimise() {
  engine::Application::SetPaused(true);
  engine::WallClock::Advance(chance.Range(1.0f, 4 * 3600.0f));
  engine::Application::SetPaused(false);
}

void Monkey::Idle() { game.RunSeconds(chance.Range(0.5f, 3.0f)); }

engine::Vec2 Monkey::AnyPoint() {
  const float x = chance.Value();
  return game.At(x, chance.Value());
}

}  // namespace playtest
