/*
 * Keeps one offset between server and device time and adds it to the stamps made here, except
 * `timestamp_DateTime`, which reads the device clock alone. `SyncTime` sets the offset; until then
 * it is zero and stamps follow the device. The rest formats countdowns and builds identifiers.
 */
#include "game/core/utils/corvane_utils.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/format.h"
#include "engine/platform/crypto.h"
#include "engine/platform/folders.h"
#include "engine/platform/wall_clock.h"

namespace corvane {
namespace {

using engine::WallClock;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// Server time minus device time.
double serverlocalTimeSpan = 0;

}  // namespace

int Utils::timestamp() { return static_cast<int>(WallClock::UnixSeconds() + serverlocalTimeSpan); }

// Whole division: stamp 86399 is still day 0, and 86400 is day 1.
int Utils::timestampDay() { return timestamp() / kDay; }

int Utils::mTimestamp(const engine::DateTime& local) {
  return static_cast<int>(WallClock::FromLocal(local) + serverlocalTimeSpan);
}

double Utils::timestamp_DateTime() {
  return WallClock::LocalNow().ToSeconds() - engine::DateTime{.year = 2020}.ToSeconds();
}

void Utils::SyncTime(std::string_view serverTimeISO8601) {
  constexpr double kToleranceSeconds = 5;
  const std::optional<double> serverTime = WallClock::Parse(serverTimeISO8601);
  // Text that cannot be parsed leaves the offset as it was.
  if (!serverTime) return;
  const double difference = *serverTime - WallClock::UnixSeconds();
  if (std::abs(difference) >= kToleranceSeconds) serverlocalTimeSpan = difference;
}

std::string Utils::ParseTimeSeconds(int t, bool hasSecond) {
  if (t <= 0) return "00:00:00";
  // 3725 gives "01:02:05", or "01:02" without seconds. Below an hour the seconds stay regardless,
  // and hours run past 24.
  return engine::Format(hasSecond || t < kHour ? "{0}:{1}:{2}" : "{0}:{1}", TimeSupply0(t / kHour),
                        TimeSupply0(t % kHour / kMinute), TimeSupply0(t % kMinute));
}

std::string Utils::ParseTimeMinuteAndSeconds(int t) {
  if (t <= 0) return "00:00";
  return engine::Format("{0}:{1}", TimeSupply0(t / kMinute), TimeSupply0(t % kMinute));
}

std::string Utils::TimeSupply0(int n) { return n > 9 ? std::to_string(n) : engine::Format("0{0}", n); }

std::string Utils::Md5(std::string_view text) { return engine::Md5Hex(text); }

std::string Utils::NewObjectId() {
  const auto draw = [] { return engine::RandomGenerator(engine::Random::FreshSeed()).Range(0, INT32_MAX); };
  // Padding each part to eight digits keeps the length at 24 even for small draws.
  return fmt::format("{:08x}{:08x}{:08x}", static_cast<uint32_t>(timestamp()), draw(), draw());
}

std::string Utils::streamingAssetsPath() { return engine::DataFolder(); }

}  // namespace corvane
