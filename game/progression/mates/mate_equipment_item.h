#pragma once

#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/data/tables/reward_rows.h"

/// The cell that shows how far one piece of a mate is collected.
class MateEquipmentItem : public engine::Component {
 public:
  void OnInit(const corvane::MateEquipmentDefine& piece, int shownCount, const corvane::GameMateDefine& mate);
  /// Counts the piece's pending fragments in.
  void OnReceiveFragment();

 private:
  ENGINE_COMPONENT(MateEquipmentItem, icon, textTrans, textCur, textAll, mSlider, imgCollectComplete);

  void OnCreate() override;
  void OnDestroy() override { tween.Cancel(); }
  void ShowCount();
  void ShowComplete(bool complete);

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> textTrans, imgCollectComplete;
  engine::Ref<engine::Text> textCur, textAll;
  engine::Ref<engine::Slider> mSlider;
  const corvane::MateEquipmentDefine* mateEquipment = nullptr;
  engine::Tween tween;
  int curCount = 0;
};
