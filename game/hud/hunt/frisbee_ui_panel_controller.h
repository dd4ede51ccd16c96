#pragma once

#include <string>
#include <vector>

#include "game/data/state/battle_data_source.h"
#include "game/ui/framework/ui_sub_controller.h"

/// Points at a hunt's animals while they are out of view, and shows the damage and the place of every hit.
class FrisbeeUIPanelController : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Overlay; }
  void Init(engine::Ref<engine::SceneObject> root) override;
  void OnFrame() override;

 private:
  struct ArrowData {
    engine::Ref<TargetObject> animal;
    engine::Ref<engine::SceneObject> root;
  };

  void OnEnter() override;
  void OnExit() override;

  void UpdateArrows();
  /// False when the animal is in view.
  bool Place(engine::SceneObject& marker, const TargetObject& animal) const;

  void CreatGoldUI(std::string localName);
  void CreatLocalUI(std::string localName);
  void ShowPopup(std::string text, float size, bool marked, std::function<void()> then);

  std::vector<ArrowData> s_frisbeelArrowArray;
  /// Stands in for the arrow of the animal that charges.
  engine::Ref<engine::SceneObject> s_dangerObject;
  std::vector<CreatUIData> s_coroutineList;
};
