/*
 * Turns a shortage or a missing advert into a line of text and plays it as a banner clip, with
 * each kind of tip ending in Show.
 */
#include "game/hud/widgets/purchase_tip.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/ui/kit/language_label.h"

namespace {

// Coin and Dollar share one text, and a currency without a text of its own gives an empty one.
std::string_view ShortageText(GlobalTypes::CurrencyType type) {
  using enum GlobalTypes::CurrencyType;
  switch (type) {
    case Coin:
    case Dollar: return "NO ENOUGH COINS";
    case Diamond: return "NO ENOUGH DIAMONDS";
    case RewardAdView: return "PLEASE TRY AGAIN LATER";
    default: return "";
  }
}

}  // namespace

ENGINE_REGISTER(PurchaseTip, TipsOfNoAd, OnCoinInsufficient);

void PurchaseTip::TipsOfNoAd() {
  constexpr int kNoAdvertText = 60012;
  TipsOfDIY(Global::GetLanguage(kNoAdvertText));
}

void PurchaseTip::OnCoinInsufficient(GlobalTypes::CurrencyType type) {
  if (ani) Show(Translated(ShortageText(type)), tipsShopAni);
}

void PurchaseTip::Show(std::string_view text, std::string_view clip) {
  tips->text = text;
  // A clip already playing is not restarted or swapped, even when the new tip asks for the other
  // clip.
  if (!ani->IsPlaying()) ani->Play(clip);
}
