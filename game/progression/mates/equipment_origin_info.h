/*
 * A popup with a piece's name, icon and fragment progress, filled and shown by `OnInit` and hidden
 * by `OnClickClose`.
 */
#pragma once

#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"

/// The popup that tells where a mate's piece is won.
class EquipmentOriginInfo : public engine::Component {
 public:
  void OnInit(int equipmentId);
  void OnClickClose();

 private:
  ENGINE_COMPONENT(EquipmentOriginInfo, equipmentName, text_cur, text_all, icon, btnClose, mSlider, lightImg,
                   descriptionText);

  void OnFirstFrame() override;
  // Takes the popup off the message bus, as the listener there holds a pointer to it.
  void OnDestroy() override;

  engine::Ref<engine::Text> equipmentName, text_cur, text_all, descriptionText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Slider> mSlider;
  engine::Ref<engine::SceneObject> lightImg;
};
