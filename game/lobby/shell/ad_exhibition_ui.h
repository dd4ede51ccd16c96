#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// The backdrop of the banner advert.
class AdExhibitionUI : public engine::Component {
 public:
  void OnShowBanner(float height) { NotBuilt("AdExhibitionUI::OnShowBanner"); }
};
