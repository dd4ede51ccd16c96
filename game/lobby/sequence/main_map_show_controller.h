#pragma once

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/types/ui_types.h"

namespace engine {
class SceneObject;
}

class MainMapShowController;

/// One presentation of a sequence. It must signal its end exactly once.
class MainMapBase : public engine::Tracked {
 public:
  virtual void OnPlay() {}
  virtual void OnEnd() {}

  /// Lets the sequence move on.
  void EndCallBack();

 private:
  friend class MainMapShowController;

  /// Sequences last as long as the game runs.
  MainMapShowController* controller = nullptr;
};

/// A step that ends some time after it started, unless its object is gone or hidden by then.
class MainMapBase_FixedDelay : public MainMapBase {
 public:
  MainMapBase_FixedDelay(engine::Ref<engine::SceneObject> root, float fixedDelay)
      : p_root(std::move(root)), p_fixedDelay(fixedDelay) {}

  void OnPlay() override;

 protected:
  engine::Ref<engine::SceneObject> p_root;
  float p_fixedDelay;
};

/// A step that sends a UI message with a callback, and leaves its end to the receiver.
class MainMapBase_SelfTriggering : public MainMapBase {
 public:
  MainMapBase_SelfTriggering(Ludra::UIMessageContent messageContent, engine::Action<> startCallback)
      : m_messageContent(messageContent), m_startCallback(std::move(startCallback)) {}

  void OnPlay() override;

 private:
  Ludra::UIMessageContent m_messageContent;
  engine::Action<> m_startCallback;
};

/// Plays presentations one after the other.
class MainMapShowController {
 public:
  void Add(std::shared_ptr<MainMapBase> step);
  void Remove(const std::shared_ptr<MainMapBase>& step);
  /// Keeps `overCallback`.
  void Reset();
  /// Starts the sequence, or moves on by one step.
  void Play();
  bool isOver() const { return stepIndex >= std::ssize(mainMapBases); }

  /// Of the step that is running; -1 before the start.
  int stepIndex = -1;
  /// Runs when the last step ends, and so never for a sequence without steps.
  engine::Action<> overCallback;

 private:
  std::vector<std::shared_ptr<MainMapBase>> mainMapBases;
};
