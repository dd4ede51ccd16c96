#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

/// Keeps the stamina and refills it over time. The entry object gets one when the lobby first appears.
///
/// The save holds the stamina as it was at `preTimeStamp`; `physicalVaule` runs ahead of it by the intervals that
/// passed while the game was closed.
class PhysicalContrl : public engine::Component {
 public:
  /// The entry object's, which is added if it has none yet.
  static PhysicalContrl& Keeper();

  /// Whether a level may be entered. If not, the refill panel opens.
  static bool AdmitsOrOffersRefill();
  static void SpendOne();
  static void Refill();

  /// Starts the countdown, unless it runs or the stamina is full.
  void SetPhysicalVaule();

  static inline int physicalVaule = 0;
  /// In Unix seconds.
  static inline int preTimeStamp = 0;
  /// In every frame, with the stamina, the time to the next point and whether a point is missing.
  engine::Signal<int, std::string, bool> OnChange;

 private:
  static int intervals();
  static int SecondsSinceStamp();
  static void SetStamp(int unixSeconds);

  void OnCreate() override;
  void OnFrame() override;
  engine::Routine CountDown(int seconds);

  std::string countDown_text;
  bool isCountDown = false;
  /// The frames left until the day counter is next told the date.
  int s_counter = 0;
};
