#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// Announces an interstitial advert.
class InterstitialEnterPanel : public engine::Component {
 public:
  void OnInterstitialEnter(engine::Action<> callBack) { NotBuilt("InterstitialEnterPanel::OnInterstitialEnter"); }
};
