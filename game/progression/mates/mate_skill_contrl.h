#pragma once

#include "engine/widget/button.h"

class ShootView;

/// The mates' skills in a battle: their list, and the button that stills the wind. A child of the battle's view.
class MateSkillContrl : public engine::Component {
 public:
  /// Lists the skills of the mates whose pieces are all collected.
  void HandleMateSkill();
  static bool IsCollected(int mateId);
  /// Offers the button at the first wind of a battle.
  void ShowRemoveWindBtn();
  void OnClickRemoveWind();
  void OnShowSkillInfo();

  engine::Ref<engine::Button> btn_removeWind;

 private:
  ENGINE_COMPONENT(MateSkillContrl, goPrefab, content, mTransPoint, btn_removeWind, btnClose);

  /// The child that opens the list.
  static constexpr std::string_view BTN_NAME = "BtnSkillInfo";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  ShootView& View() const;

  engine::Ref<engine::SceneObject> goPrefab, content, mTransPoint;
  engine::Ref<engine::Button> btnClose;
  bool hasSkill = false;
  bool isInit = false;
};
