#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// One named thing to play in a session of its own. It returns what to say about it, and throws when it fails.
struct Run {
  std::string name;
  std::function<std::string(Session&)> play;
};

/// Plays each run in its own process, several at a time, and prints a line for each and then a summary such as
/// "3 passed, 0 failed". A run also fails when it logs an error or crashes. Returns whether all passed.
bool PlayAll(const Options& options, const std::vector<Run>& runs);

/// Runs `work` in a copy of this process, which must not have started the game: it throws `Failure` in one that has.
/// Returns what `work` returned, or false when it crashed.
bool InOwnProcess(const std::function<bool()>& work);

/// A sub-command of the playtest program. Define one as a constant in its own file under commands/.
struct Command {
  /// Turns the words after the command's name into runs; throws `Failure` on words that it does not understand.
  using Planner = std::vector<Run> (*)(const std::vector<std::string>& arguments);

  Command(std::string name, std::string help, Planner plan);
  static std::vector<Command>& All();

  std::string name, help;
  Planner plan;
};

/// Sets up a fitting state, opens one screen, uses it, checks the outcome and closes it, with a `Shot` wherever there
/// is something to see. The session has not booted yet. Define one as a constant in a file under screens/.
struct Tour {
  Tour(std::string name, void (*play)(Session&));
  /// By name.
  static std::vector<Tour>& All();

  std::string name;
  void (*play)(Session&);
};

}  // namespace playtest
