/*
 * Small components that each try one piece of the interface: a scale tween, rotations, scene
 * loading, a snapping slider, the thermal view, an animation switch and the weapon shop. They
 * share no state with each other. Most react to a button or key, and the slider alone carries a
 * motion from frame to frame. The shop test keeps a pointer to the shop's data once Ceshi has run,
 * and its other methods cope without it.
 */
#include "game/devtools/scripts/widget_tests.h"

#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "game/battle/camera/thermal_test.h"
#include "game/battle/weapons/fps_shooter_weapon.h"
#include "game/core/game.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/framework/ui_base_controller.h"

ENGINE_REGISTER(Lianxi02, PopIn);
ENGINE_REGISTER(QuaternionTest, ResetRotation, RotateToQ1, RotateByQ1);
ENGINE_REGISTER(JumpTest, Next, Pre);
ENGINE_REGISTER(Test, OnPointerDown, OnPointerUp, OnButtonClick);
ENGINE_REGISTER(TestEffectController);
ENGINE_REGISTER(teset0629, Ceshi, API说明, PanelStateChange);

void Lianxi02::OnFrame() {
  if (engine::Input::KeyPressed(engine::Key{'a'})) PopIn();
}

// Scale goes from 0 to 1.2 and then to 1, taking 0.3 seconds each way.
void Lianxi02::PopIn() {
  constexpr float kOver = 1.2f, kSeconds = 0.3f;
  Object().SetLocalScale(0);
  const engine::Ref<engine::SceneObject> self = &Object();
  engine::Tween::Scale(self, kOver, kSeconds).Then(this, [self] {
    // The object may be gone when the first tween ends, so the reference is checked before the
    // second starts.
    if (self) engine::Tween::Scale(self, 1, kSeconds);
  });
}

void QuaternionTest::ResetRotation() { Object().SetLocalRotation(engine::Quat(1, 0, 0, 0)); }
void QuaternionTest::RotateToQ1() { Object().SetLocalRotation(q1); }
// Multiplying on the right turns the object about its own axes; four calls make a full turn.
void QuaternionTest::RotateByQ1() { Object().SetLocalRotation(Object().LocalRotation() * q1); }

void QuaternionTest::OnDebugDraw() {
  using engine::DebugWidgets::Button;
  if (Button({0, 0, 100, 100}, "Reset")) ResetRotation();
  if (Button({100, 0, 100, 100}, "Rotate to q1")) RotateToQ1();
  if (Button({200, 0, 100, 100}, "Rotate by q1")) RotateByQ1();
  Button({300, 0, 100, 100}, "Quaternion Dot");
}

void JumpTest::Jump(std::string scene) {
  cur = scene;
  Qel::Loader::ResLoaderMgr::Instance().LoadSceneAsync(cur);
}

void JumpTest::OnDebugDraw() {
  if (engine::DebugWidgets::Button({0, 0, 100, 100}, "next")) Next();
  if (engine::DebugWidgets::Button({100, 0, 100, 100}, "pre")) Pre();
}

// Stops lie 0.25 apart, so 0.125 is half a gap. 0.375 is a tie and goes down to 0.25, 0.4 goes to
// 0.5, and values above 0.875 fall through to 1.
float Test::StopFor(float value) {
  for (const float stop : {0.0f, 0.25f, 0.5f, 0.75f}) {
    if (value <= stop + 0.125f) return stop;
  }
  return 1;
}

// The glide is suspended while the bar is held, or OnFrame would pull it away from the pointer.
void Test::OnPointerDown() { mNeedMove = false; }

void Test::OnPointerUp() {
  mTargetValue = StopFor(m_Scrollbar->Value());
  // The glide starts from rest, with no speed left over from an earlier one.
  mMoveSpeed = 0;
  mNeedMove = true;
}

void Test::OnButtonClick(int n) {
  constexpr float kStops[] = {0, 0.25f, 0.5f, 0.75f, 1};
  // Button 3 picks 0.5. The speed is left alone here, so a press during a glide bends the motion
  // instead of restarting it.
  if (n >= 1 && n <= 5) mTargetValue = kStops[n - 1];
  mNeedMove = true;
}

void Test::OnFrame() {
  if (!mNeedMove) return;
  const float value = m_Scrollbar->Value();
  // Smoothing only draws near its target, so the last hundredth is closed by setting the value
  // exactly, which also ends the movement.
  if (std::abs(value - mTargetValue) < kCloseEnough) {
    m_Scrollbar->SetValue(mTargetValue);
    mNeedMove = false;
    return;
  }
  // mMoveSpeed carries the velocity from one frame to the next.
  m_Scrollbar->SetValue(engine::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, engine::Time::Delta()));
}

void TestEffectController::OnCreate() {
  // Matches isOpen, which begins false, so the first click switches the view on.
  thermal->SetEnabled(false);
  btn->clicked.Add(this, [this] {
    isOpen = !isOpen;
    thermal->SetEnabled(isOpen);
  });
}

TestGunSprict::TestGunSprict(engine::Ref<engine::SceneObject> parent) {
  arm = engine::Scenes::Find("Arm");
  // Without an arm, the button reference stays empty too.
  if (!arm) return;
  const auto made = engine::SceneObject::Create("TestButton", parent);
  made->SetLocalPosition({0, 0, 0});
  made->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  made->SetLocalScale(1);
  made->Add<engine::Image>();
  button = made->Add<engine::Button>();
  // The handler captures its own reference to the arm and not this object, so it doesn't depend on
  // the TestGunSprict outliving the button.
  button->clicked.Add(nullptr, [arm = arm] {
    if (!arm) return;
    if (const auto animator = arm->Get<engine::Animator>()) animator->SetEnabled(!animator->IsEnabled());
    if (arm->ChildCount() == 0) return;
    // The weapon is taken to be the arm's last child and is looked up on each click, so a changed
    // weapon is found. Each animator flips from its own state; if the two differ, they go on
    // differing.
    const auto weapon = arm->ChildAt(arm->ChildCount() - 1)->Get<corvane::FPSShooterWeapon>();
    if (!weapon || !weapon->WeaponAnimator()) return;
    weapon->WeaponAnimator()->SetEnabled(!weapon->WeaponAnimator()->IsEnabled());
  });
}

void teset0629::OnFirstFrame() { Ludra::Utils::CreatUICanvas(); }

// The state is entered before panduan(), which does nothing unless the shop is in Main.
void teset0629::Ceshi() {
  weaponShopData = &BattleDataSource::Instance().GetWeaponShopData();
  weaponShopData->EnterPanel(WeaponShopData::PanelState::Main);
  panduan();
}

void teset0629::panduan() {
  if (weaponShopData->panelState() != WeaponShopData::PanelState::Main) return;
  if (const auto parent = Object().Parent()) parent->DestroyNow();
  corvane::Game::DelayedCall(
      this,
      [] {
        if (const auto panels = Ludra::UIBaseController::Instance())
          panels->OpenControllerr(Ludra::UITag::WeaponMainUIPanel);
      },
      kOpenDelay);
}

void teset0629::API说明() {
  // Works before Ceshi has run by asking the data source directly.
  WeaponShopData& shop = weaponShopData ? *weaponShopData : BattleDataSource::Instance().GetWeaponShopData();
  using Currency = WeaponData::Currency;
  engine::LogInfo("输出--所有武器名称开始");
  const auto& list = shop.GetWeaponDataList();
  for (size_t i = 0; i < list.size(); ++i) {
    const WeaponData& weapon = *list[i];
    engine::LogInfo("{}", engine::Format("index={0}//name={1}//cost[coin:{2},diamond:{3}]", i, weapon.row.name,
                                         weapon.FullPrice(Currency::Gold), weapon.FullPrice(Currency::Diamond)));
  }
  engine::LogInfo("输出--所有武器名称完毕");
  // A shop whose chosen list is empty has no current weapon to describe.
  if (shop.currentWeaponIndex >= std::ssize(shop.GetWeaponDataList(shop.weaponType))) return;
  const WeaponData& current = shop.GetCurrentWeaponData();
  engine::LogInfo("{}",
                  engine::Format("当前装备的枪械：index={0}//name={1}", shop.currentWeaponIndex, current.row.name));
  engine::LogInfo("输出--当前武器属性开始");
  for (size_t i = 0; i < current.attributeValueArray.size(); ++i)
    engine::LogInfo("{}", engine::Format("属性index={0}；value={1}", i, current.attributeValueArray[i]));
  engine::LogInfo("输出--当前武器属性完毕");
  // This changes the shop as well as reading it: nothing here leaves the Upgrade state again.
  shop.EnterPanel(WeaponShopData::PanelState::Upgrade);
  // At the top level the method ends before any upgrade data is asked for.
  if (shop.UpgradeItemIsOver()) {
    engine::LogInfo("{}", engine::Format("输出--当前武器{0}升级项满级", shop.currentUpgradeIndex));
    return;
  }
  engine::LogInfo("输出--当前武器属性升级差异开始");
  const auto gains = shop.GetUpgradeData().gains;
  for (size_t i = 0; i < gains.size(); ++i)
    engine::LogInfo("{}", engine::Format("属性index={0}；offsetValue={1}", i, gains[i]));
  engine::LogInfo("输出--当前武器属性升级差异完毕");
}

// The given state is only logged, next to the shop's present one; the shop itself is not moved.
void teset0629::PanelStateChange(int state) {
  const auto before = weaponShopData ? weaponShopData->panelState() : WeaponShopData::PanelState::None;
  engine::LogInfo("{}", engine::Format("原{0}页", static_cast<int>(before)));
  engine::LogInfo("{}", engine::Format("现{0}页", state));
}
