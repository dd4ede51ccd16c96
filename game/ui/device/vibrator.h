/*
 * Puts phone vibration behind an interface: callers ask the manager for an IVibrator and get the
 * shared Android instance, which passes the requested milliseconds on to the engine.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/device.h"
#include "game/core/component_singleton.h"

class IVibrator {
 public:
  virtual ~IVibrator() = default;
  virtual void OnVibrate(int64_t msTime) = 0;
};

/// The device's own vibrator.
class VibratorAndroid : public MonoSingleton<VibratorAndroid>, public IVibrator {
 public:
  static constexpr std::string_view VIBRATION = "VIBRATION";

  void OnVibrate(int64_t msTime) override {
    // With the flag off, the request is dropped here and the engine is not called.
    if (isVibration) engine::Device::Vibrate(msTime);
  }

  bool isVibration = true;
};

/// For a device without one.
class VibratorDefault : public IVibrator {
 public:
  void OnVibrate(int64_t) override {}
};

struct VibratorManager {
  static IVibrator& obtain() { return VibratorAndroid::Instance(); }
};
