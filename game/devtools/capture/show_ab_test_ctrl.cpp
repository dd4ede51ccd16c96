/*
 * Reads the group number from the preferences each time the label is built and draws it as a debug
 * label; the flag that reveals it is set while drawing and not cleared here.
 */
#include "game/devtools/capture/show_ab_test_ctrl.h"

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/registration.h"
#include "game/data/features/contrast_test.h"

ENGINE_REGISTER(ShowABTestCtrl);

std::string ShowABTestCtrl::Label() const {
  if (!mShowGui) return {};
  // The fallback of -1 means no group, and a stored 0 is treated the same way.
  const int group = engine::Preferences::GetInt(corvane::ContrastTest::CONTRAST_TEST_KEY(), -1);
  return group > 0 ? engine::Format("version:{0}", group) : std::string();
}

void ShowABTestCtrl::OnDebugDraw() {
  constexpr float kTextSize = 30;
  if (engine::Input::Touches().size() >= kFingersToShow) mShowGui = true;
  if (const std::string label = Label(); !label.empty())
    engine::DebugWidgets::Label({0, 0, 200, 100}, label, kTextSize);
}
