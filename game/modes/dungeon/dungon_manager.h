#pragma once

#include "game/core/singleton.h"

/// The dungeon expedition.
class DungonManager : public Singleton<DungonManager> {
 public:
  static constexpr int kBulletsPerWeapon = 10;

  /// From entering one of its levels until the lobby is back.
  bool IsDungon = false;
};
