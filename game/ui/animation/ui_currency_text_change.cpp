/*
 * Writes a balance to a text at once or through a tween. Both ways first cancel a running tween,
 * which would otherwise go on writing its own numbers over the new one.
 */
#include "game/ui/animation/ui_currency_text_change.h"

#include <cmath>

#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"

ENGINE_REGISTER(UICurrencyTextChange);

void UICurrencyTextChange::Show(int number) {
  currency->text = isChangeScale ? Global::CurrencyScaleConversion(number) : std::to_string(number);
}

void UICurrencyTextChange::RefreshCurrency(int destNum) {
  count.Cancel();
  mCurNum = destNum;
  Show(destNum);
}

void UICurrencyTextChange::RefreshCurrencyWithAnim(int destNum) {
  constexpr float kSeconds = 0.5f;
  count.Cancel();
  // mCurNum takes the target now, so Shown() gives the final value while the text still counts.
  const int from = std::exchange(mCurNum, destNum);
  count = engine::Tween::Value(this, static_cast<float>(from), static_cast<float>(destNum), kSeconds, [this](float v) {
    if (currency) Show(static_cast<int>(std::nearbyint(v)));
  });
}
