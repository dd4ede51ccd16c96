/*
 * Writes faked device facts, makes a DetectHardware and reads its class twice, after a value of
 * 100 and again after 150. Of the five devices just the 3000 MB one moves, from MiddleLowEnd to
 * HighEnd; those that start at LowEnd stay there.
 */
#include "game/targets/quality/detect_hardware.h"

#include <gtest/gtest.h>

#include "engine/platform/device.h"

TEST(DetectHardware, OnlyAMiddlingDeviceIsRaisedByTheBenchmark) {
  using enum End_Device;
  const struct {
    const char* system;
    int memoryMb;
    End_Device probed, benchmarked;
  } cases[] = {{"Linux", 8192, HighEnd, HighEnd},
               {"OS 10 / API-29 (Q)", 3000, MiddleLowEnd, HighEnd},
               {"OS 4 / API-19 (K)", 8192, LowEnd, LowEnd},
               {"Linux-rc", 8192, LowEnd, LowEnd},
               {"Linux", 1999, LowEnd, LowEnd}};
  for (const auto& c : cases) {
    engine::Device::Facts().operatingSystem = c.system;
    engine::Device::Facts().systemMemoryMb = c.memoryMb;
    DetectHardware hardware;
    hardware.ModifyPerformance_mesh(100);
    EXPECT_EQ(hardware.performance, c.probed) << c.system;
    hardware.ModifyPerformance_mesh(150);
    EXPECT_EQ(hardware.performance, c.benchmarked) << c.system;
  }
}
