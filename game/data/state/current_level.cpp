/*
 * Looks up the table rows of the level in Global::currLevel() and turns a missing row into an
 * exception, so callers get a reference they need not test.
 */
#include "game/data/state/current_level.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/core/global.h"

namespace {

template <class Row>
const Row& Required(const Row* row, std::string_view table) {
  if (!row) throw std::runtime_error(fmt::format("Level {} has no {} row", Global::currLevel(), table));
  return *row;
}

}  // namespace

const corvane::LevelDefine& CurrentLevel() { return Required(Tables().GetLevelByID(Global::currLevel()), "Level"); }

const corvane::ChallengeDataDefine& CurrentChallenge() {
  return Required(Tables().GetChallengeDataByID(Global::currLevel()), "ChallengeData");
}
