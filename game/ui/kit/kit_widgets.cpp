/*
 * Registers four small components and gives the bodies of their per-frame work, along with a text
 * helper that depends on the device's language.
 */
#include "game/ui/kit/kit_widgets.h"

#include "engine/base/format.h"
#include "engine/platform/device.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/core.h"
#include "game/targets/quality/detect_hardware.h"

namespace ludra {

ENGINE_REGISTER(UIEventListener);
ENGINE_REGISTER(ChangeUIColor);
ENGINE_REGISTER(NoDrawingRayCast);
ENGINE_REGISTER(FPSCtrl);

// Written again each late frame, so a tint set elsewhere does not last.
void ChangeUIColor::OnLateFrame() { Get<engine::Image>()->colour = color; }

void FPSCtrl::OnFrame() {
  constexpr int kPeriodsPerSecond = 2;
  ++m_FpsAccumulator;
  if (engine::Time::Real() <= m_FpsNextPeriod) return;
  // Frames are counted over half a second and doubled: 30 frames read as 60.
  m_CurrentFps = kPeriodsPerSecond * std::exchange(m_FpsAccumulator, 0);
  m_FpsNextPeriod += 1.0 / kPeriodsPerSecond;
}

void FPSCtrl::OnDebugDraw() {
  const auto* hardware = QelCore::Core::hardware;
  // The performance class is left out while no hardware has been set.
  const std::string text =
      hardware ? engine::Format("FPS:{0} Hardware:{1}", m_CurrentFps, engine::EnumName(hardware->performance))
               : engine::Format("FPS:{0}", m_CurrentFps);
  engine::DebugWidgets::Label({0, 100, 400, 200}, text, 30, {1, 0, 0});
}

void ArabicLayout::FixText(engine::Text& uiText, std::string fixContent) {
  // On other devices the widget keeps its own alignment.
  if (engine::Device::SystemLanguage() == engine::Language::Arabic) uiText.align = engine::Alignment::TopRight;
  uiText.text = std::move(fixContent);
}

}  // namespace ludra
