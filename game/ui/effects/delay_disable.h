#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

struct ShootData;

/// Plays an effect and puts it away after a while.
class DelayDisable : public engine::Component {
 public:
  void PlayEff(engine::Vec3 position, std::shared_ptr<ShootData> shot, bool isLocal) {
    NotBuilt("DelayDisable::PlayEff");
  }
  void PlayEffOnly(bool needAutoStop) { NotBuilt("DelayDisable::PlayEffOnly"); }

  bool usePool = false;
};
