#pragma once

enum class End_Device { LowEnd, MiddleLowEnd, MiddleHighEnd, HighEnd };
enum class Shadow_Feature { Disable_Shadow, Hard_Shadow, Soft_Shadow };
enum class Material_Feature { PBR = 1, MOBILESPEC = 2, MOBILEDIFF = 4 };

/// The device's performance tier, judged from its facts when this is made.
class DetectHardware {
 public:
  DetectHardware();
  /// That of the game's own instance; the best before start-up has made one.
  static End_Device Tier();
  static Shadow_Feature ShadowsOf(End_Device tier);

  Shadow_Feature s_feature() const { return ShadowsOf(performance); }
  /// Corrections by the device table, by the benchmark and by a test score.
  void ModifyPerformance_net(int mType) { performance = static_cast<End_Device>(mType); }
  void ModifyPerformance_mesh(float meshScore);
  void ModifyPerformance_test(float score);
  /// Makes the tier the renderer's quality level.
  void SettingByPerformance() const;

  /// Whether the tier is uncertain enough for the device table or the benchmark to change it.
  bool AllowedModify = false;
  End_Device performance = End_Device::HighEnd;
};
