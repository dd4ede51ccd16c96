#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// Announces an interstitial advert.
class InterstitialEnterPanel : public engine::Component {
 public:
  /// Calls back when the notice has had its time.
  void OnInterstitialEnter(engine::Action<> callBack);

 private:
  ENGINE_COMPONENT(InterstitialEnterPanel, mAnimation, tipWords, node);

  void Verify() override;

  engine::Ref<engine::ClipPlayer> mAnimation;
  engine::Ref<engine::Text> tipWords;
  engine::Ref<engine::SceneObject> node;
};
