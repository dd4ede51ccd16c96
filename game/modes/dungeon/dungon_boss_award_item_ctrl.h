#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class CardItem;

/// One card in the dungeon's boss box.
class DungonBossAwardItemCtrl : public engine::Component {
 public:
  /// Fragment cards fill up a moment after they show.
  void InitWeaponData(int weaponID, int preCount, int addCount);
  void InitFragmentData(int equipID, int preCount, int addCount);
  void InitGoldData(int addCount);
  void InitPointData(int addCount);
  /// Swells a little and shrinks away.
  void DisapearEffect();

 private:
  ENGINE_COMPONENT(DungonBossAwardItemCtrl, mCardItem, delayTime);

  void OnDestroy() override;
  void FillLater();

  engine::Ref<CardItem> mCardItem;
  float delayTime = 2;
  engine::Tween tweenPregress, tween;
};
