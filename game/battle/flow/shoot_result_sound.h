#pragma once

class Statistic;

/// Chooses and plays the fanfare that praises a shot.
struct ShootResultSound {
  static void PlayScoreSoundsWithPistol(int score);
  /// `totalScore` is used once the battle has had a shot with several hits.
  static void PlayScoreSounds(const Statistic& analyse, int numberOfHitted, float hitRatio, int totalScore);
};
