#pragma once

#include <string_view>

namespace corvane {
struct WeaponDefine;
}

/// What the unlock panels ask of the win panel that holds them.
class UnlockHost {
 public:
  virtual ~UnlockHost() = default;
  /// Refreshes the balances that it shows.
  virtual void SetCurrency() = 0;
  virtual void SetScrollViewActive(bool able) = 0;

  /// Set while an unlock panel of weapons is open.
  bool isUnlockWeapon = false;
};

/// Marks a weapon as newly unlocked: its mark is set, and it is put in stock unless the player already owns it.
void PresentAsUnlocked(const corvane::WeaponDefine& weapon);
/// The weapon's mark in the preferences: -1 once shown as unlocked, 1 once bought and equipped on the spot.
void MarkUnlocked(const corvane::WeaponDefine& weapon, int mark);
