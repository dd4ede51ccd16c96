#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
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
constexpr double kMostDrawing = 8, kMostLogic = 0.5, kWorstFrame = 2, kMostMemory = 150;
/// From a process's start to its first frame, against a process that only opens a window and draws one quad.
constexpr double kSlowestStart = 1.8;

/// What a frame may cost over all the game's threads, in milliseconds: its own bound, and at most two thirds of what it
/// cost when the bound was set.
struct CpuTarget {
  std::string_view scene;
  double most, before;

  double Most() const { return std::min(most, before * 2 / 3); }
};
constexpr std::array kMostCpu{CpuTarget{"lobby", 8, 20.9}, CpuTarget{"range", 15, 20.0}, CpuTarget{"hunt", 15, 22.1}};

/// Tells a copy of this program to stop at its first frame, and where to say it got there: "FD window" or "FD game".
constexpr const char* kFirstFrameVariable = "BRIGHTVALE_BENCH_FIRST_FRAME";

/// The figures that missed their targets, each said with its figure and target.
class Misses {
 public:
  void AtMost(std::string_view what, double figure, double most, std::string_view unit) {
    if (figure > most) said.push_back(fmt::format("{} {:.2f}{} (at most {:.2f}{})", what, figure, unit, most, unit));
  }
  bool Any() const { return !said.empty(); }
  std::string Said() const { return engine::Join(said, "; "); }

 private:
  std::vector<std::string> said;
};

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

/// The most that was resident since the last `ForgetPeakMemory`.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// So that each scene's peak is its own: what stays resident from the one before still counts.
void ForgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// Of every thread, the rasteriser's and the background jobs' among them.
double CpuMilliseconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// Draws and times every frame of `play`, prints the figures and notes those that miss their targets. The CPU of a
/// frame is all that the process spent from the end of one frame's drawing to the end of the next, but the reference.
void Measure(Session& game, std::string_view name, const std::function<void()>& play, Misses& misses) {
  Samples logic, drawing, reference;
  engine::DrawCounts most;
  double cpu = 0, since = CpuMilliseconds();
  int frames = 0;
  game.afterFrame = [&] {
    logic.Add(game.lastFrameMilliseconds);
    drawing.AddDrawing(Graphics::DrawFrame);
    cpu += CpuMilliseconds() - since;
    ++frames;
    if (Graphics::Counts().triangles > most.triangles) most = Graphics::Counts();
    reference.AddDrawing(Graphics::DrawReferenceFrame);
    since = CpuMilliseconds();
  };
  play();
  game.afterFrame = nullptr;

  const double unit = reference.Percentile(50), median = drawing.Percentile(50), cpuAFrame = cpu / frames;
  const double worst = drawing.Percentile(99) / median, thinking = logic.Percentile(50) / unit;
  fmt::print(
      "{}: drawn in {:.2f} ms, {:.1f} x the reference; 99th percentile {:.1f} x that; logic {:.2f} ms, {:.2f} x the "
      "reference; CPU a frame {:.2f} ms over all threads; {} triangles in {} draws\n",
      name, median, median / unit, worst, logic.Percentile(50), thinking, cpuAFrame, most.triangles, most.draws);
  const std::string scene(name);
  misses.AtMost(scene + " drawn frame", median / unit, kMostDrawing, " x the reference");
  misses.AtMost(scene + " 99th percentile", worst, kWorstFrame, " x the median");
  misses.AtMost(scene + " logic", thinking, kMostLogic, " x the reference");
  misses.AtMost(scene + " CPU a frame", cpuAFrame, std::ranges::find(kMostCpu, name, &CpuTarget::scene)->Most(), " ms");
}

/// Enters the level with every frame drawn, as the player sees the loading screen, and notes whether the loading
/// fits in the screen's fixed time and no frame under it stalls the screen's movement.
void MeasureLoading(Session& game, std::string_view name, int level, Misses& misses) {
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
  misses.AtMost(fmt::format("{} loading", name), loading / 1000, shown, " s");
  misses.AtMost(fmt::format("{} longest frame under the loading screen", name), longest, kLongestCoveredFrame, " ms");
}

/// Logs in with every frame drawn, as the player sees the splash give way to the lobby and the lobby's sequence, and
/// notes whether a frame on the way stalls what moves.
void MeasureLogin(Session& game, Misses& misses) {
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
  misses.AtMost("longest frame from the login to the lobby", longest, kLongestFrame, " ms");
}

/// In a copy of this program started by `MillisecondsToFirstFrame`: draws the first frame, says so and ends.
void DrawFirstFrame(Session& game, std::string_view told) {
  const int said = std::stoi(std::string(told));
  const auto sayDrawn = [said] {
    Graphics::Finish();
    Expect(write(said, "!", 1) == 1, "the first frame can be told");
  };
  if (told.ends_with("window")) {
    game.StartEngine();
    Graphics::DrawReferenceFrame();
    return sayDrawn();
  }
  game.afterFrame = [&] {
    sayDrawn();
    throw PlayerLeft();
  };
  game.Boot();
}

/// From starting a copy of this program, as a whole process, to its first frame: the game's or an empty window's.
double MillisecondsToFirstFrame(std::string_view what) {
  int ends[2];
  Expect(pipe(ends) == 0, "a pipe can be made");
  std::vector<std::string> variables{fmt::format("{}={} {}", kFirstFrameVariable, ends[1], what)};
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);
  std::string program = "playtest", command = "bench";
  std::array arguments{program.data(), command.data(), static_cast<char*>(nullptr)};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const auto start = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(), environment.data());
  close(ends[1]);
  char drawn = 0;
  const bool drew = failed == 0 && read(ends[0], &drawn, 1) == 1;
  const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  close(ends[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (failed == 0) waitpid(child, nullptr, 0);
  Expect(drew, fmt::format("a copy of this program draws its first frame ({})", what));
  return milliseconds;
}

/// Starts copies of this program in turns, the game and an empty window, and notes whether the game's first frame
/// comes soon enough.
void MeasureStart(Misses& misses) {
  constexpr int kRounds = 3;
  Samples game, window;
  for (int round = 0; round < kRounds; ++round) {
    window.Add(MillisecondsToFirstFrame("window"));
    game.Add(MillisecondsToFirstFrame("game"));
  }
  const double ratio = game.Percentile(50) / window.Percentile(50);
  fmt::print("start to first frame, as a whole process: {:.0f} ms, {:.2f} x an empty window's {:.0f} ms\n",
             game.Percentile(50), ratio, window.Percentile(50));
  misses.AtMost("start to first frame", ratio, kSlowestStart, " x an empty window's");
}

/// Prints the most that was resident in the scene, and starts counting the next one's.
void MeasureMemory(std::string_view scene, Misses& misses) {
  fmt::print("{}: peak memory {:.0f} MB\n", scene, PeakMegabytes());
  misses.AtMost(fmt::format("{} peak memory", scene), PeakMegabytes(), kMostMemory, " MB");
  ForgetPeakMemory();
}

std::string Bench(Session& game) {
  game.options.drawEveryFrame = true;
  if (const char* told = std::getenv(kFirstFrameVariable)) {
    DrawFirstFrame(game, told);
    return "";
  }
  Misses misses;
  MeasureStart(misses);
  game.StartEngine();
  Graphics::DrawReferenceFrame();
  Graphics::Finish();
  fmt::print("empty window: {:.0f} MB\n", PeakMegabytes());
  ForgetPeakMemory();
  game.Boot();
  Graphics::SetDrawsEveryFrame(false);
  MeasureMemory("splash", misses);
  PassLevelsUpTo(kHeaviestLevel - 1, ShootPhase::Gold);
  MeasureLogin(game, misses);
  Measure(game, "lobby", [&] { game.RunSeconds(4); }, misses);
  MeasureMemory("lobby", misses);
  MeasureLoading(game, "range", kHeaviestLevel, misses);
  Measure(game, "range", [&] { Bot(game).PlayToWin(); }, misses);
  WaitForResult(game);
  MeasureMemory("range", misses);
  MeasureLoading(game, "hunt", kHeaviestHunt, misses);
  Measure(game, "hunt", [&] { Bot(game).PlayToWin(); }, misses);
  MeasureMemory("hunt", misses);

  if (misses.Any()) throw Failure("missed " + misses.Said());
  return "every target is met";
}
const Command kBench("bench", "frame times, counts and memory",
                     [](const std::vector<std::string>&) { return std::vector<Run>{{"bench", &Bench}}; });

}  // namespace
}  // namespace playtest
