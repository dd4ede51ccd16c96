#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "proto/PlayerInfo.pb.h"
#include "tests/support/temporary_data_folder.h"

/// An empty data folder, a stopped clock and a few weapons; tests add the rows that they need.
class SaveFixture : public testing::Test {
 protected:
  static constexpr int kDay = 24 * 60 * 60;
  static constexpr int kMidnight = 20000 * kDay;

  SaveFixture() {
    // Another test's save would be written to its own folder.
    corvane::Player::Unload();
    engine::WallClock::Set(kMidnight + kDay / 2);
    corvane::ContrastTest::SettleGroup();
    DataManager::Instance().csvData = std::make_unique<corvane::TableData>();
    tables().Weapon = {
        {.id = 1, .originalId = 1, .isCommon = 1, .bulletLimit = 30},
        {.id = 31, .originalId = 7, .isCommon = 1},
        {.id = 23, .originalId = 23, .isCommon = 1, .weaponType = 2},
        {.id = 32, .originalId = 7, .isCommon = 0},
    };
    tables().BuildIndexes();
  }

  static corvane::TableData& tables() { return *DataManager::Instance().csvData; }
  static corvane::Player& player() { return corvane::Player::Instance(); }

  std::filesystem::path SavePath() const { return folder.Path() / "player.bin"; }
  std::string SavedBytes() const { return engine::ReadFile(SavePath()).value(); }
  /// What the next start of the game would load.
  corvane::Player Restarted() const { return corvane::Player(SavePath()); }

  TemporaryDataFolder folder;
};
