#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

/// A balance that counts up or down to its new value.
class UICurrencyTextChange : public engine::Component {
 public:
  void RefreshCurrency(int destNum);
  /// Counts from the last number shown over half a second.
  void RefreshCurrencyWithAnim(int destNum);
  int Shown() const { return mCurNum; }

 private:
  ENGINE_COMPONENT(UICurrencyTextChange, currency, isChangeScale);

  void OnDestroy() override { count.Cancel(); }
  void Show(int number);

  engine::Ref<engine::Text> currency;
  /// Large amounts in thousands and millions.
  bool isChangeScale = false;
  int mCurNum = 0;
  engine::Tween count;
};
