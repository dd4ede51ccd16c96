#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
class Toggle;
}  // namespace engine

/// The switch of the thermal view, with its battery's gauge, the spare batteries and a guide for its first use.
class ThermalSwitch : public engine::Component {
 public:
  /// Shows or hides it for this hunt. The guide's arrow goes into `panel`.
  void Begin(engine::Ref<engine::SceneObject> panel);
  void ShowCharge(float share);
  void RunFlat();
  void EndGuide();

 private:
  ENGINE_COMPONENT(ThermalSwitch, s_thermalToggle, s_InfraredAnim, s_electricQuantityImage, s_batteryCountText);

  void OnCreate() override;
  void Verify() override;
  void OnSwitched(bool on);
  void ChangeBattery();
  void ShowBatteries();
  engine::Routine Guide(engine::Ref<engine::SceneObject> panel);

  engine::Ref<engine::Toggle> s_thermalToggle;
  engine::Ref<engine::ClipPlayer> s_InfraredAnim;
  engine::Ref<engine::Image> s_electricQuantityImage;
  engine::Ref<engine::Text> s_batteryCountText;
  engine::Ref<engine::SceneObject> s_arrow;
  bool hasElectricQuantity = true;
};
