#pragma once

#include <memory>

#include "engine/base/lifetime.h"
#include "game/core/not_built.h"
#include "game/ui/framework/ui_types.h"

/// One presentation of a sequence.
class MainMapBase {
 public:
  virtual ~MainMapBase() = default;
};

/// A step that sends a UI message with a callback, and leaves its end to the receiver.
class MainMapBase_SelfTriggering : public MainMapBase {
 public:
  MainMapBase_SelfTriggering(Ludra::UIMessageContent messageContent, engine::Action<> startCallback) {
    NotBuilt("MainMapBase_SelfTriggering");
  }
};

/// Plays presentations one after the other.
class MainMapShowController {
 public:
  void Reset() { NotBuilt("MainMapShowController::Reset"); }
  void Add(std::shared_ptr<MainMapBase> step) { NotBuilt("MainMapShowController::Add"); }
  /// Starts the sequence, or moves on by one step.
  void Play() { NotBuilt("MainMapShowController::Play"); }

  engine::Action<> overCallback;
};
