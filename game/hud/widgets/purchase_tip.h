#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// A banner for a purchase or an advert that cannot go ahead. While it shows, a new tip only replaces its text.
class PurchaseTip : public engine::Component {
 public:
  void TipsOfNoAd();
  void TipsOfDrawing() { TipsOfDIY("IN THE DRAWINGS"); }
  void TipsOfDIY(std::string_view text) { Show(text, tipsEnterAni); }
  void OnCoinInsufficient(GlobalTypes::CurrencyType type);

 private:
  ENGINE_COMPONENT(PurchaseTip, ani, tips, tipsShopAni, tipsEnterAni);

  void Show(std::string_view text, std::string_view clip);

  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::Text> tips;
  std::string tipsShopAni = "NoEnoughStarAni";
  std::string tipsEnterAni = "TipsOfNoAdAni";
};
