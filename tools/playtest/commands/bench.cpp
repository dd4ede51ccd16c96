#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "engine/base/format.h"
#include "engine/render/graphics.h"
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

std::string Bench(Session& game) {
  game.options.drawEveryFrame = true;
  game.StartEngine();
  Graphics::DrawReferenceFrame();
  Graphics::Finish();
  fmt::print("empty window: {:.0f} MB\n", PeakMegabytes());
  game.Boot();
  Graphics::SetDrawsEveryFrame(false);
  PassLevelsUpTo(kHeaviestLevel - 1, ShootPhase::Gold);
  OpenLobby(game);
  bool fast = Measure(game, "lobby", [&] { game.RunSeconds(4); });
  EnterLevel(game, kHeaviestLevel);
  fast &= Measure(game, "range", [&] { Bot(game).PlayToWin(); });
  WaitForResult(game);
  EnterLevel(game, kHeaviestHunt);
  fast &= Measure(game, "hunt", [&] { Bot(game).PlayToWin(); });

  const std::string memory = fmt::format("peak memory {:.0f} MB", PeakMegabytes());
  Expect(fast && PeakMegabytes() <= kMostMemory, "every target is met; " + memory);
  return memory;
}

const Command kBench("bench", "frame times, counts and memory",
                     [](const std::vector<std::string>&) { return std::vector<Run>{{"bench", &Bench}}; });

}  // namespace
}  // namespace playtest
