#pragma once

#include "engine/scene/component.h"
#include "game/lobby/entry/stage_wrapper_data.h"

class CurrencyAniCtrl;

using StageList = std::vector<std::shared_ptr<StageWrapperData>>;

/// What the lobby asks of either of its maps.
class LevelMap : public engine::Component {
 public:
  /// Lays the stages out afresh.
  virtual void showChallenge(const StageList& challenge, StartWorker worker) = 0;

  engine::Ref<CurrencyAniCtrl> currencyAniCtrl;
};
