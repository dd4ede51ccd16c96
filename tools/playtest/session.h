#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/language.h"
#include "engine/scene/component.h"

namespace engine {
class Window;
}

namespace playtest {

struct Options {
  int seed = 1;
  /// A temporary one when empty.
  std::filesystem::path dataFolder;
  /// Nothing is drawn unless this, `drawEveryFrame` or `byHand` is set.
  std::filesystem::path shotsFolder;
  bool drawEveryFrame = false;
  /// Opens a real window, and hands the game to the player at the first `Shot`.
  bool byHand = false;
  int width = 540, height = 960;
  /// Labels are still asked for in English, and found when the language table has those exact words.
  engine::Language language = engine::Language::English;
  /// A/B features, changed before the game starts.
  std::vector<int> featuresOn, featuresOff;
  /// How many runs play at once, each in a process of its own: half the cores when 0.
  int jobs = 0;
};

/// The game did not do what a playtest expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Ends a playtest that was handed to the player, when the window is closed.
struct PlayerLeft {};

/// Throws a `Failure` that says what was expected.
void Expect(bool condition, std::string_view expectation);

/// Runs the real game in this process at a fixed step, with seeded chance and a simulated clock, and acts on it only as
/// a player can. The game keeps state in statics, so a process has one session.
class Session {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  explicit Session(Options options = {});
  ~Session();

  /// Starts the game and runs it until the login button shows. The tables and the save can then be used.
  /// Does nothing the second time, and fails in a process whose game another session has started.
  void Boot();
  /// Whether a session of this process has started the game.
  static bool HasStartedTheGame();
  /// Boots and presses the login button, which leads into level 1 on a first login and otherwise to the lobby.
  void LogIn();
  /// Only sets the engine up, for a scene that needs no game around it.
  void StartEngine();
  /// Ends the game as closing its window would.
  void Quit();
  /// Passes on what the window system reported, as the game's own loop does before each frame. Only with a window.
  void PollWindow();

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 10);
  /// Like `RunUntil`, but fails when the time runs out.
  void WaitUntil(std::string_view what, const std::function<bool()>& done, float maxSeconds = 10);
  /// Also until no other load is pending.
  void WaitForScene(std::string_view name, float maxSeconds = 20);
  void WaitToSee(std::string_view text, float maxSeconds = 10);

  /// Whether a visible text contains this, ignoring case.
  /// Words with placeholders ("Task complete: {0}") stand for a whole text that fills them in.
  bool Sees(std::string_view text) const;
  /// Where a touch reaches the widget with that label, name or end of path ("Shop/Buy") right now.
  std::optional<engine::Vec2> PointOf(std::string_view widget) const;
  bool CanTap(std::string_view widget) const { return PointOf(widget).has_value(); }
  /// The controls that a touch can reach right now.
  std::vector<engine::Ref<engine::SceneObject>> Tappable() const;

  /// Waits until the widget can be reached and stands still, then touches it.
  void Tap(std::string_view widget, float maxSeconds = 10);
  void TapObject(engine::Ref<engine::SceneObject> widget, float maxSeconds = 10);
  /// Two touches in quick succession at the same place, as an impatient player gives.
  void TapTwice(std::string_view widget);
  void TapAt(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
  /// The steps of a touch, in screen pixels from the lower left corner. Each runs one frame.
  void Press(engine::Vec2 point);
  void MoveTo(engine::Vec2 point);
  void Release();
  void PressEscape();
  /// Sits through the advert that is showing or about to show, or skips it.
  void WatchAdvert();
  void SkipAdvert();

  /// The screen point at these fractions of the width and height.
  engine::Vec2 At(float x, float y) const;
  engine::Vec2 Finger() const { return finger; }

  /// Writes "<name>.png" when pictures are wanted.
  void Shot(std::string_view name);

  /// How many errors have been logged.
  int Errors() const { return errors; }
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }

  /// May be changed until the game starts.
  Options options;
  /// Called after every frame, if set.
  std::function<void()> afterFrame;
  /// How long the game itself took over the last frame, without the harness's own work around it.
  double lastFrameMilliseconds = 0;

 private:
  engine::Vec2 AwaitPoint(std::string_view what, const std::function<std::optional<engine::Vec2>()>& find,
                          float maxSeconds);
  std::string DescribeScreen() const;

  bool ownsDataFolder = false;
  bool engineStarted = false;
  bool booted = false;
  engine::Vec2 finger;
  std::unique_ptr<engine::Window> window;
  std::atomic<int> errors = 0;
  engine::LogListener errorCounter;
};

}  // namespace playtest
