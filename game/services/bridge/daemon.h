#pragma once

#include "engine/scene/component.h"

namespace com::tessro {

/// Runs what other threads hand it on the main thread, one action a frame. Also opens the SDK's debug view when eight
/// fingers are held down.
class Daemon : public engine::Component {
 public:
  /// Does nothing when the dispatcher is already there.
  static void Init();
  /// Empty before `Init`.
  static engine::Ref<Daemon> Instance();
  /// Safe on any thread.
  static void Invoke(std::function<void()> action);

 private:
  ENGINE_COMPONENT(Daemon);

  void OnCreate() override;
  void OnFrame() override;

  void WatchDebugGesture();

  float _touchDuration = 0;
};

/// A dispatcher with a queue of its own and no gesture.
class MainThreadDispatcher : public engine::Component {
 public:
  static void Init();
  static engine::Ref<MainThreadDispatcher> Instance();
  static void Invoke(std::function<void()> action);

 private:
  ENGINE_COMPONENT(MainThreadDispatcher);

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace com::tessro
