/*
 * Plays runs in forked copies of this process and counts their results, and keeps the registries
 * of commands and tours. A child reports through its exit status alone: Play turns exceptions and
 * logged errors into a bool, Fork turns that into the status, and PlayAll or InOwnProcess reads it
 * back.
 */
#include "tools/playtest/run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

namespace playtest {
namespace {

pid_t Fork(const std::function<bool()>& work) {
  if (Session::HasStartedTheGame()) {
    throw Failure(
        "this process has started the game, and a copy of it would lack the game's threads: play what is to "
        "run in a copy before the game starts");
  }
  // Output still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Failure("cannot start another process");
  if (child > 0) return child;
  bool passed = false;
  engine::Guarded(nullptr, [&] { passed = work(); });
  std::fflush(nullptr);
  // Leaves without running the exit handlers inherited from the parent; stdio is not flushed
  // either, hence the flush just before.
  _exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS; }

bool Play(const Options& options, const Run& run) {
  Session game(options);
  std::string remark;
  bool passed = true;
  try {
    remark = run.play(game);
  } catch (const PlayerLeft&) {
  } catch (const std::exception& failure) {
    remark = failure.what();
    passed = false;
  }
  // Quitting comes before the count, so errors logged on the way out also fail the run.
  game.Quit();
  if (game.Errors() > 0) {
    remark += fmt::format(" ({} errors logged)", game.Errors());
    passed = false;
  }
  fmt::print("{} {}  {}\n", passed ? "ok    " : "FAILED", run.name, remark);
  return passed;
}

}  // namespace

bool PlayAll(const Options& options, const std::vector<Run>& runs) {
  // Runs that share a data folder must take turns.
  const size_t halfTheCores = std::max(std::thread::hardware_concurrency() / 2, 1u);
  const size_t mostAtOnce = !options.dataFolder.empty() ? 1 : options.jobs > 0 ? options.jobs : halfTheCores;
  std::map<pid_t, const Run*> playing;
  size_t passed = runs.size() == 1 && Play(options, runs.front());  // In this process, where a debugger can follow.
  // With five runs and a limit of two, this forks two, waits for either to end, then forks the
  // third, until none is left or playing.
  for (size_t next = runs.size() == 1 ? 1 : 0; next < runs.size() || !playing.empty();) {
    if (next < runs.size() && playing.size() < mostAtOnce) {
      const Run& run = runs[next++];
      playing[Fork([&] { return Play(options, run); })] = &run;
      continue;
    }
    int status = 0;
    const auto ended = playing.extract(wait(&status));
    if (!ended) continue;
    // A run killed by a signal never reached the print in Play, so its line is written here.
    if (WIFSIGNALED(status)) fmt::print("FAILED {}  {}\n", ended.mapped()->name, strsignal(WTERMSIG(status)));
    passed += Succeeded(status);
  }
  fmt::print("{} passed, {} failed\n", passed, runs.size() - passed);
  return passed == runs.size();
}

bool InOwnProcess(const std::function<bool()>& work) {
  int status = 0;
  waitpid(Fork(work), &status, 0);
  return Succeeded(status);
}

Command::Command(std::string name, std::string help, Planner plan)
    : name(std::move(name)), help(std::move(help)), plan(plan) {
  All().push_back(*this);
}

std::vector<Command>& Command::All() {
  static std::vector<Command> commands;
  // A static inside the function exists from its first use, so constants in other files can
  // register before main in whatever order they are initialised.
  return commands;
}

Tour::Tour(std::string name, void (*play)(Session&)) : name(std::move(name)), play(play) {
  // The parameter has been moved from by now, so the member is the one to search by.
  All().insert(std::ranges::upper_bound(All(), this->name, {}, &Tour::name), *this);
}

std::vector<Tour>& Tour::All() {
  static std::vector<Tour> tours;
  return tours;
}

}  // namespace playtest
