#pragma once

#include <array>

namespace corvane {

/// Brings the saves of earlier versions up to date.
class VersionUpgradeAdapter {
 public:
  static constexpr std::array ver101046RemWeapons = {3, 5, 9, 19};
  static constexpr int ver101046RepWeapon = 31;

  /// Takes the retired weapons away, and gives their replacement to whoever had one.
  static void CheckWeapons();
};

}  // namespace corvane
