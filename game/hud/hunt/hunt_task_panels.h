#pragma once

#include "game/hud/hunt/hunt_icons.h"
#include "game/ui/framework/ui_sub_controller.h"

/// The briefing, at which a hunt's opening flight waits.
class HuntTaskPanelUI : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Noraml; }
  void Init(engine::Ref<engine::SceneObject> root) override;

 private:
  void OnEnter() override;
  static void OnClickBtnPlayGame();

  HuntIcons icons;
};

/// The briefing's icons alone.
class AnimTargetTip : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Popup; }

 private:
  void OnEnter() override { icons.Build(Child("AnimHeadPos"), Child("AnimOrganPos")); }

  HuntIcons icons;
};

/// Names the animal that is being looked at.
class AnimalInformationUIPanelController : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Tip; }

 private:
  std::string_view p_exitAnimationName() const override { return "AnimalInformationUIPanelExitAni"; }
  void OnEnter() override;
};
