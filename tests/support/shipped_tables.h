#pragma once

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/data/tables/data_manager.h"
#include "game/data/tables/file_format.h"

/// Loads the tables that the build packed, without going through start-up.
inline void LoadShippedTables() {
  const auto bytes = engine::ReadFile(engine::AssetsFolder() / gridloom::kFileName);
  DataManager::Instance().csvData = DataManager::Stream2Config(bytes.value());
}
