#pragma once

#include "game/data/tables/data_manager.h"

/// The rows of the level that is being played or entered. Both throw when it has none.
const corvane::LevelDefine& CurrentLevel();
const corvane::ChallengeDataDefine& CurrentChallenge();
