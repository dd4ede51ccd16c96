#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class RectTransform;
}  // namespace engine

class ScrollableAreaController;
class WeaponSystermEnter;

/// The panel of the weapon switcher. The battle is held while it is open.
class WeaponSysBattle : public engine::Component {
 public:
  /// Takes the place of the button, which slides aside.
  void Open(WeaponSystermEnter& opener);
  /// Lets the battle go on. The panel stays while one of its clips is playing.
  void OnClose();

  /// The mark of the row whose weapon is in use.
  static inline engine::Ref<engine::Image> selectedImg;
  /// The level whose draw is used up by taking its lent weapon. None is ever named, so the weapon stays on offer.
  static inline int level = 0;

 private:
  ENGINE_COMPONENT(WeaponSysBattle, ani, rows);

  void OnFirstFrame() override;
  void HoldBattle(bool held);
  void SlideButton(float x, float seconds);
  void OnClosed();

  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<ScrollableAreaController> rows;
  engine::Ref<engine::RectTransform> rectBtn;
  engine::Ref<WeaponSystermEnter> weaponSys;
};
