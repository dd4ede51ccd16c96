/*
 * Sorts the device into a performance tier that decides shadows and render quality. The
 * constructor makes a first guess from hardware facts and leaves it open to correction only when
 * it is MiddleLowEnd. A benchmark score may then raise that guess, whereas a test score replaces
 * any tier; both close the matter by clearing AllowedModify. SettingByPerformance passes the tier
 * on to the renderer, so it has to be called again after a correction.
 */
#include "game/targets/quality/detect_hardware.h"

#include "engine/base/format.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "game/core/core.h"

namespace {

/// A phone's system reads like "Android OS 4.4 / API-19".
bool HasOldSystem(std::string_view system) {
  constexpr int kNewestOldLevel = 20;
  const size_t hyphen = system.find('-');
  if (hyphen == std::string_view::npos) return false;
  // For "API-19" the text after the hyphen parses to 19, which is old. Text that is no number
  // counts as 0 and so as old too.
  return engine::ParseInt(engine::Trim(system.substr(hyphen + 1, 3))).value_or(0) <= kNewestOldLevel;
}

End_Device Probe(const engine::DeviceFacts& facts) {
  if (facts.graphicsApiVersion <= 2 || HasOldSystem(facts.operatingSystem)) return End_Device::LowEnd;
  if (facts.graphicsMemoryMb < 1000 || facts.systemMemoryMb < 2000 || facts.processorMhz < 1000) {
    return End_Device::LowEnd;
  }
  // One modest value is enough: 3000 MB of graphics memory and 8000 MB of system memory with 2400
  // MHz still end up here. This function does not return MiddleHighEnd.
  if (facts.graphicsMemoryMb <= 2000 || facts.systemMemoryMb <= 6000 || facts.processorMhz <= 2500) {
    return End_Device::MiddleLowEnd;
  }
  return End_Device::HighEnd;
}

}  // namespace

DetectHardware::DetectHardware() {
  performance = Probe(engine::Device::Facts());
  AllowedModify = performance == End_Device::MiddleLowEnd;
}

End_Device DetectHardware::Tier() {
  return QelCore::Core::hardware ? QelCore::Core::hardware->performance : End_Device::HighEnd;
}

Shadow_Feature DetectHardware::ShadowsOf(End_Device tier) {
  switch (tier) {
    case End_Device::MiddleLowEnd:
    case End_Device::MiddleHighEnd: return Shadow_Feature::Hard_Shadow;
    case End_Device::HighEnd: return Shadow_Feature::Soft_Shadow;
    // Covers LowEnd as well as numbers outside the enum, which ModifyPerformance_net can store
    // through its cast.
    default: return Shadow_Feature::Disable_Shadow;
  }
}

void DetectHardware::ModifyPerformance_mesh(float meshScore) {
  constexpr float kHighEndScore = 100;
  // A score of exactly 100 changes nothing.
  if (!AllowedModify || meshScore <= kHighEndScore) return;
  performance = End_Device::HighEnd;
  AllowedModify = false;
}

void DetectHardware::ModifyPerformance_test(float score) {
  performance = score >= 200   ? End_Device::HighEnd
                : score >= 100 ? End_Device::MiddleHighEnd
                : score >= 10  ? End_Device::MiddleLowEnd
                               : End_Device::LowEnd;
  AllowedModify = false;
}

void DetectHardware::SettingByPerformance() const {
  constexpr int kFallbackQuality = 1;
  const int level = static_cast<int>(performance);
  engine::Graphics::SetQuality(level >= 0 && level < engine::Graphics::kQualityLevels ? level : kFallbackQuality);
}
