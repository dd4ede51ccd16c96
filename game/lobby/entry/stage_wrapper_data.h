#pragma once

#include <vector>

#include "engine/base/lifetime.h"

namespace corvane {
struct ChallengeDataDefine;
}

/// A level that can be started, shared between whoever offers it, the pre-level panel and the start worker.
struct StageWrapperData {
  static std::shared_ptr<StageWrapperData> OfLevel(int levelID);

  /// Null for a gun stage, which has only the next two.
  const corvane::ChallengeDataDefine* challengeData = nullptr;
  int stageID = 0;
  /// The level after which the stage stands on the map.
  int stageInsertIndex = 0;
  /// The level items that the player chose to take along.
  std::vector<int> levelItemList;
};

/// Makes the match and loads the battle, once a pre-level panel has let the player through.
using StartWorker = engine::Action<std::shared_ptr<StageWrapperData>>;

/// The usual start worker.
StartWorker StandardStartWorker();
