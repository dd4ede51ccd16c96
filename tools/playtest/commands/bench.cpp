#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/base/format.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "game/core/scene_name.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/system/loading_view.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Graphics;

/// A trail of dynamite, falling pots and a drone, indoors.
constexpr int kHeaviestLevel = 58;
constexpr int kHeaviestHunt = 10009;

// The targets, as multiples of the reference frame, the median and a megabyte.
constexpr double kMostDrawing = 8, kMostLogic = 0.5, kWorstFrame = 2, kMostMemory = 200;

/// Durations in milliseconds.
class Samples {
 public:
  void Add(double milliseconds) { times.push_back(milliseconds); }
  void AddTimeSince(Clock::time_point start) {
    Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  void AddDrawing(void (*draw)()) {
    const auto start = Clock::now();
    draw();
    Graphics::Finish();
    AddTimeSince(start);
  }
  double Percentile(size_t percent) {
    std::ranges::sort(times);
    return times.at(times.size() * percent / 100);
  }

 private:
  std::vector<double> times;
};

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Draws and times every frame of `play`, prints the figures and returns whether they meet the targets.
bool Measure(Session& game, std::string_view name, const std::function<void()>& play) {
  Samples logic, drawing, reference;
  engine::DrawCounts most;
  game.afterFrame = [&] {
    logic.Add(game.lastFrameMilliseconds);
    drawing.AddDrawing(Graphics::DrawFrame);
    if (Graphics::Counts().triangles > most.triangles) most = Graphics::Counts();
    reference.AddDrawing(Graphics::DrawReferenceFrame);
  };
  play();
  game.afterFrame = nullptr;

  const double unit = reference.Percentile(50), median = drawing.Percentile(50);
  const double worst = drawing.Percentile(99) / median, thinking = logic.Percentile(50) / unit;
  fmt::print(
      "{}: drawn in {:.2f} ms, {:.1f} x the reference; 99th percentile {:.1f} x that; logic {:.2f} ms, {:.2f} x the "
      "reference; {} triangles in {} draws; peak memory so far {:.0f} MB\n",
      name, median, median / unit, worst, logic.Percentile(50), thinking, most.triangles, most.draws, PeakMegabytes());
  return median / unit <= kMostDrawing && worst <= kWorstFrame && thinking <= kMostLogic;
}

/// Enters the level with every frame drawn, as the player sees the loading screen, and returns whether the loading
/// fits in the screen's fixed time and no frame under it stalls the screen's movement.
bool MeasureLoading(Session& game, std::string_view name, int level) {
  constexpr double kLongestCoveredFrame = 50, kShortestFrame = 1000.0 / 60;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  // The frame that puts the screen up is spent before it shows, so it is counted apart.
  double loading = 0, putUp = 0, longest = 0;
  std::optional<Clock::time_point> lastFrameEnd;
  game.afterFrame = [&] {
    const auto overlay = engine::Scenes::FindFirst<LoadingView>();
    if (!overlay || !overlay->IsShowing()) return lastFrameEnd.reset();
    const auto start = Clock::now();
    Graphics::DrawFrame();
    Graphics::Finish();
    // Other threads work on while the screen moves, but the loading waits for them.
    const double frame = game.lastFrameMilliseconds + since(start);
    const double withOtherThreads = lastFrameEnd ? since(*lastFrameEnd) : frame;
    double& worst = lastFrameEnd ? longest : putUp;
    worst = std::max(worst, frame);
    lastFrameEnd = Clock::now();
    if (overlay->IsWaitingForLoad()) loading += std::max(withOtherThreads, kShortestFrame);
  };
  EnterLevel(game, level);
  game.afterFrame = nullptr;
  const double shown = Ludra::GlobalConstans::LoadingDuring;
  fmt::print(
      "{} loading: {:.2f} s of the loading screen's {:.0f} s; putting it up {:.0f} ms, then its longest frame {:.0f} "
      "ms "
      "(target {:.0f} ms)\n",
      name, loading / 1000, shown, putUp, longest, kLongestCoveredFrame);
  return loading / 1000 <= shown && longest <= kLongestCoveredFrame;
}

/// Logs in with every frame drawn, as the player sees the splash give way to the lobby and the lobby's sequence, and
/// returns whether no frame on the way stalls what moves.
bool MeasureLogin(Session& game) {
  constexpr double kLongestFrame = 50;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  double longest = 0, lobbysFirst = 0;
  game.afterFrame = [&] {
    const auto start = Clock::now();
    Graphics::DrawFrame();
    Graphics::Finish();
    const double frame = game.lastFrameMilliseconds + since(start);
    longest = std::max(longest, frame);
    if (lobbysFirst == 0 && engine::Scenes::IsLoaded(SceneName::GameScene)) lobbysFirst = frame;
  };
  OpenLobby(game);
  game.afterFrame = nullptr;
  fmt::print("login to lobby: longest frame {:.0f} ms (target {:.0f} ms), the lobby's first {:.0f} ms\n", longest,
             kLongestFrame, lobbysFirst);
  return longest <= kLongestFrame;
}

std::string Bench(Session& game) {
  game.options.drawEveryFrame = true;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const auto start = Clock::now();
  game.StartEngine();
  Graphics::DrawReferenceFrame();
  Graphics::Finish();
  const double emptyWindow = since(start);
  fmt::print("empty window: {:.0f} MB\n", PeakMegabytes());
  double firstFrame = 0;
  game.afterFrame = [&] {
    if (firstFrame == 0) firstFrame = since(start);
  };
  game.Boot();
  game.afterFrame = nullptr;
  fmt::print("start to first frame: {:.0f} ms, {:.1f} x an empty window's {:.0f} ms\n", firstFrame,
             firstFrame / emptyWindow, emptyWindow);
  Graphics::SetDrawsEveryFrame(false);
  PassLevelsUpTo(kHeaviestLevel - 1, ShootPhase::Gold);
  bool fast = MeasureLogin(game);
  fast &= Measure(game, "lobby", [&] { game.RunSeconds(4); });
  fast &= MeasureLoading(game, "range", kHeaviestLevel);
  fast &= Measure(game, "range", [&] { Bot(game).PlayToWin(); });
  WaitForResult(game);
  fast &= MeasureLoading(game, "hunt", kHeaviestHunt);
  fast &= Measure(game, "hunt", [&] { Bot(game).PlayToWin(); });

  const std::string memory = fmt::format("peak memory {:.0f} MB", PeakMegabytes());
  Expect(fast && PeakMegabytes() <= kMostMemory, "every target is met; " + memory);
  return memory;
}

const Command kBench("bench", "frame times, counts and memory",
                     [](const std::vector<std::string>&) { return std::vector<Run>{{"bench", &Bench}}; });

}  // namespace
}  // namespace playtest
