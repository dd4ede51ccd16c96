#pragma once

enum class End_Device { LowEnd, MiddleLowEnd, MiddleHighEnd, HighEnd };

/// The device's performance tier. For now every device counts as the best, which the renderer starts out with.
class DetectHardware {
 public:
  void ModifyPerformance_net(int mType) { performance = static_cast<End_Device>(mType); }
  void SettingByPerformance() {}

  /// Whether the tier is uncertain enough for the device table or the benchmark to change it.
  bool AllowedModify = false;
  End_Device performance = End_Device::HighEnd;
};
