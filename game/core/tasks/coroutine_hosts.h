#pragma once

#include "game/core/component_singleton.h"

/// Hosts routines that must outlast scene changes: `CoroutineProvider::Instance().Start(...)`.
class CoroutineProvider : public MonoSingleton<CoroutineProvider> {
 protected:
  void OnAwake() override { AttachToGlobal(); }
};

namespace corvane {

class CoroutineInvokerHolder : public engine::Component {
 protected:
  void OnCreate() override;
};

/// Hosts routines that end whenever a scene is loaded.
class CoroutineInvoker {
 public:
  static engine::RoutineHandle Execute(engine::Routine routine);

 private:
  static inline engine::Ref<CoroutineInvokerHolder> Holder;
};

}  // namespace corvane
