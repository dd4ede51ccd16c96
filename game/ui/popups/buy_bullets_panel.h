#pragma once

#include "engine/scene/component.h"

namespace corvane {
struct WeaponDefine;
}
namespace engine {
class Text;
}

/// Refills one weapon's bullets for dollars.
class BuyBulletsPanel : public engine::Component {
 public:
  void OnInit(const corvane::WeaponDefine& weapon);
  /// Does nothing without enough dollars.
  void OnClickBuy();
  void OnClickClose();

  engine::Action<> OnComplete, OnGiveup;
  /// Where the bought bullets fly to.
  engine::Vec3 endPos;

 private:
  ENGINE_COMPONENT(BuyBulletsPanel, bulletCountText, priceText, ammoCapacity, tipOfRestoreSpeed);

  void OnFirstFrame() override;

  engine::Ref<engine::Text> bulletCountText, priceText, ammoCapacity, tipOfRestoreSpeed;
  const corvane::WeaponDefine* curWeapon = nullptr;
  int price = 0;
  int addCount = 0;
};
