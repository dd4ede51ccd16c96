#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace com::tessro {

/// What the player sees in place of a full-screen advert. The game stands still behind it until it has run out or
/// is skipped.
class AdvertCard : public engine::Component {
 public:
  static constexpr float kSeconds = 2;

  /// `onClosed` hears whether it was watched to its end.
  static void Show(bool rewarded, std::function<void(bool)> onClosed);
  static bool IsShowing();

  void OnClickSkip() { Close(false); }

 private:
  ENGINE_COMPONENT(AdvertCard, progress, countdown, rewardHint);

  void OnFrame() override;
  void Close(bool watched);

  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::SceneObject> rewardHint;
  std::function<void(bool)> onClosed;
};

}  // namespace com::tessro
