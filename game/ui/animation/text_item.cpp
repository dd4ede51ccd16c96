/*
 * Keeps a pooled money label over a world point while its clip plays, then lifts it for 0.4 s and
 * recycles it. hitPos and mCamera must be set before PalyFloatAni, since each step projects the
 * point anew to allow for a moving camera.
 */
#include "game/ui/animation/text_item.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/ui/pools/text_pool.h"

using engine::Tween;
using CurrencyType = GlobalTypes::CurrencyType;

ENGINE_REGISTER(TextItem);

void TextItem::SetItemInfo(const Currency& currency) {
  if (currency.type == CurrencyType::Diamond) currencyImg->sprite = diamond;
  if (currency.type == CurrencyType::Dollar) currencyImg->sprite = dollar;
  currencyImg->SetNativeSize();
  currencyVaule->text = std::to_string(currency.value);
}

void TextItem::PalyFloatAni(CurrencyType type) {
  constexpr std::string_view kClip = "FloatTextAni";
  constexpr float kLastStep = 8, kRiseSeconds = 0.4f;
  Object().SetActive(true);
  ani->Play(kClip);
  const auto follow = [this](float) { Object().SetLocalPosition(PlaceOverHit()); };
  const auto rise = [this](float step) {
    // step grows from 0 to 8 and is added to the present height, so the rise gathers speed while x
    // still follows the point.
    Object().SetLocalPosition({PlaceOverHit().x, Object().LocalPosition().y + step, 0});
  };
  // The callbacks run after this method has returned, so rise and type are captured by value.
  Tween::Value(this, 0, 1, ani->Length(kClip), follow).Then(this, [=, this] {
    Tween::Value(this, 0, kLastStep, kRiseSeconds, rise).Then(this, [=, this] {
      ObjectPool::GetInstance().RecycleObj(type, *this);
    });
  });
}

engine::Vec3 TextItem::PlaceOverHit() const {
  const engine::Vec3 seen = mCamera->WorldToViewport(hitPos);
  // Viewport coordinates run from 0 to 1, and the result is measured from the centre: x at 0.75
  // with a width of 640 gives 160.
  return {(seen.x - 0.5f) * width, (seen.y - 0.5f) * Height, 0};
}
