#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// A short message that shows over everything for a second.
class AlertTips : public engine::Component {
 public:
  static void ShowTips(std::string_view content, engine::Vec3 pos = {});
  /// One that is already showing only changes its text.
  void Show(std::string_view content);

  static constexpr std::string_view prefabName = "Unpack/AlertTips";

 private:
  ENGINE_COMPONENT(AlertTips, tipsContent, mAnimation);

  void OnDestroy() override { cor.Stop(); }

  engine::Ref<engine::Text> tipsContent;
  engine::Ref<engine::ClipPlayer> mAnimation;
  engine::RoutineHandle cor;
};
