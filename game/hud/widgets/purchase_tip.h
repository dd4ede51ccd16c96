#pragma once

#include "engine/scene/component.h"
#include "game/core/not_built.h"

/// The tip for a purchase or an advert that cannot go ahead.
class PurchaseTip : public engine::Component {
 public:
  void TipsOfNoAd() { NotBuilt("PurchaseTip::TipsOfNoAd"); }
};
