#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// Announces a new wind in the middle of the screen, then shrinks into its corner.
class UIWind_Indicator : public engine::Component {
 public:
  enum class UIState { None, ChangeWind, DisableWind };

  void OnInit() { Object().SetActive(false); }
  /// Takes the displayed wind without and with the player's resistance. A calm changes nothing.
  void showWindUI(engine::Vec3 windVec, engine::Vec3 windVecWithBuff);
  /// The same, but lets an animation that is running finish.
  void showRemoveWindUI(engine::Vec3 windVec, engine::Vec3 windVecWithBuff);
  /// Shows a mate blowing the wind away.
  void DisableWind();
  static double GetWindNum(engine::Vec3 windVec);

  /// The visible body.
  engine::Ref<engine::SceneObject> content;

 private:
  ENGINE_COMPONENT(UIWind_Indicator, txt_WindNum, windChange, img_Indicator, anchor, anchorInd, windInitPos, t_fadeOut,
                   mAnimation, content, resistance);

  void Verify() override;
  void OnDestroy() override;
  bool Display(engine::Vec3 windVec, engine::Vec3 windVecWithBuff);
  void StartPopUp();
  engine::Routine PopUp();
  engine::Routine BlowAway();

  engine::Ref<engine::Text> txt_WindNum;
  /// The part that the resistance removes.
  engine::Ref<engine::Text> windChange;
  /// Holds `windChange`, and shows only when something is removed.
  engine::Ref<engine::SceneObject> resistance;
  engine::Ref<engine::SceneObject> img_Indicator;
  /// Where the indicator rests, where its arrow rests, and where it pops up.
  engine::Ref<engine::SceneObject> anchor;
  engine::Ref<engine::SceneObject> anchorInd;
  engine::Ref<engine::SceneObject> windInitPos;
  float t_fadeOut = 0.1f;
  engine::Ref<engine::ClipPlayer> mAnimation;
  UIState mState = UIState::None;
  engine::RoutineHandle animation;
  engine::Tween skillButtonCall;
};

/// A small label that rises and disappears each time it is shown.
class WindBuffChangeAni : public engine::Component {
 private:
  ENGINE_COMPONENT(WindBuffChangeAni, initPos);

  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> initPos;
  float secondsLeft = 0;
};
