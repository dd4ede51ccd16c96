#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// The backdrop of the banner advert.
class AdExhibitionUI : public engine::Component {
 public:
  void OnShowBanner(float height);

 private:
  ENGINE_COMPONENT(AdExhibitionUI, AdBgImg);

  engine::Ref<engine::Image> AdBgImg;
};
