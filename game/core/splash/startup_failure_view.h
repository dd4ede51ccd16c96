#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Tells the player why the game cannot start, and offers to close it.
class StartupFailureView : public engine::Component {
 public:
  /// Without a reason it shows the authored one, which is about storage.
  static void Show(std::string_view reason = {});

  void OnClickQuit();

 private:
  ENGINE_COMPONENT(StartupFailureView, message);

  engine::Ref<engine::Text> message;
};
