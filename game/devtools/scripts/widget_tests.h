#pragma once

#include <string>

#include "engine/debug/debug_widgets.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

class ThermalTest;
class WeaponShopData;

/// Pops its object in when A goes down: from nothing to a little over its size, and back.
class Lianxi02 : public engine::Component {
 public:
  void PopIn();

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(Lianxi02);
};

/// Buttons that set, or turn by, a quarter turn about x.
class QuaternionTest : public engine::Component, public engine::DebugDrawn {
 public:
  static inline const engine::Quat q1 = engine::FromEuler({90, 0, 0});
  static inline const engine::Quat q2 = engine::FromEuler({0, 90, 0});

  void ResetRotation();
  void RotateToQ1();
  void RotateByQ1();
  void OnDebugDraw() override;

 private:
  ENGINE_COMPONENT(QuaternionTest);
};

/// Buttons that load the scenes "Empty" and "Basic".
class JumpTest : public engine::Component, public engine::DebugDrawn {
 public:
  void Next() { Jump("Empty"); }
  void Pre() { Jump("Basic"); }
  void OnDebugDraw() override;

 private:
  ENGINE_COMPONENT(JumpTest);

  void Jump(std::string scene);

  std::string cur;
};

/// Snaps a bar to five stops, gliding there when it is let go or a stop's button is pressed.
class Test : public engine::Component {
 public:
  static constexpr float MOVE_SPEED = 1.0f;
  static constexpr float SMOOTH_TIME = 0.2f;
  static constexpr float kCloseEnough = 0.01f;

  /// The stop that a value let go at goes to.
  static float StopFor(float value);
  void OnPointerDown();
  void OnPointerUp();
  /// Stops 1 to 5; another number keeps the last stop.
  void OnButtonClick(int n);
  bool IsMoving() const { return mNeedMove; }

  engine::Ref<engine::Slider> m_Scrollbar;

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(Test, m_Scrollbar);

  float mTargetValue = 0;
  bool mNeedMove = false;
  float mMoveSpeed = 0;
};

/// A button that switches the thermal view on and off.
class TestEffectController : public engine::Component {
 public:
  bool IsOpen() const { return isOpen; }

  engine::Ref<engine::Button> btn;
  engine::Ref<ThermalTest> thermal;

 protected:
  void OnCreate() override;

 private:
  ENGINE_COMPONENT(TestEffectController, btn, thermal);

  bool isOpen = false;
};

/// Makes a button under `parent` that stops and starts the arms' and their weapon's animation. Nothing when the scene
/// has no "Arm".
class TestGunSprict {
 public:
  explicit TestGunSprict(engine::Ref<engine::SceneObject> parent);

  engine::Ref<engine::SceneObject> arm;
  engine::Ref<engine::Button> button;
};

/// Tries the weapon shop's data: enters its main state, and lists the weapons and the current one's values.
class teset0629 : public engine::Component {
 public:
  static constexpr float kOpenDelay = 1;

  void Ceshi();
  /// Logs every weapon of the shown list, the current one, its values and what its next upgrade adds.
  void API说明();
  void PanelStateChange(int state);

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(teset0629);

  void panduan();

  WeaponShopData* weaponShopData = nullptr;
};
