#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// A line that says why an advert or a purchase did not work.
class UITips : public engine::Component {
 public:
  enum class TipType { NoCoins, NoAds };

  /// Ignored while the line is showing.
  void PlayAnimation(TipType type);

 private:
  ENGINE_COMPONENT(UITips, mAnimation, tipWords);

  void Verify() override;

  engine::Ref<engine::ClipPlayer> mAnimation;
  engine::Ref<engine::Text> tipWords;
};
