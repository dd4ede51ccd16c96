// Measures every sound that the build rendered, as a player hears it.

#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <sndfile.hh>

#include "engine/asset/resources.h"
#include "engine/audio/sound.h"
#include "engine/base/format.h"
#include "tools/pack/sounds/loudness.h"

namespace pack {
namespace {

using engine::Resources;
using engine::Sound;

/// What a phone's speaker leaves out.
constexpr float kPhoneCorner = 300;

struct Measured {
  std::string name;
  /// LUFS: as the recipe asks, as rendered, and what is left above the phone's corner.
  float wanted = 0, loudness = 0, high = 0;
  /// Decibels from full scale, of the channel that sits further from 0.
  float offset = 0;
  bool loops = false;
  /// Seconds of the longest stretch that falls far under the sound's own level.
  float longestHush = 0;
};

float LongestHush(const std::vector<glm::vec2>& frames) {
  constexpr float kWindowSeconds = 0.025f, kFarUnder = 0.01f;
  const auto window = static_cast<size_t>(kWindowSeconds * Sound::kSampleRate);
  std::vector<double> powers;
  for (size_t start = 0; start + window <= frames.size(); start += window) {
    double power = 0;
    for (size_t i = start; i < start + window; ++i) power += glm::dot(frames[i], frames[i]);
    powers.push_back(power);
  }
  const double mean = std::accumulate(powers.begin(), powers.end(), 0.0) / std::max<size_t>(powers.size(), 1);
  int run = 0, longest = 0;
  for (const double power : powers) {
    run = power < mean * kFarUnder ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest * kWindowSeconds;
}

std::vector<glm::vec2> FramesOf(const Sound& sound) {
  SndfileHandle file(sound.File().c_str());
  std::vector<glm::vec2> frames(file.frames());
  file.readf(&frames.data()->x, std::ssize(frames));
  return frames;
}

Measured Measure(const std::string& path) {
  const engine::Data recipe = Resources::Document(Sound::kKind, path);
  const std::vector<glm::vec2> frames = FramesOf(*Resources::Require<Sound>(path));
  glm::dvec2 sum(0);
  for (const glm::vec2& frame : frames) sum += frame;
  const glm::dvec2 offset = glm::abs(sum / static_cast<double>(std::max<size_t>(frames.size(), 1)));
  return {.name = path.substr(path.find('/') + 1),
          .wanted = kCommonLoudness + (recipe["loudness"] ? recipe["loudness"].Float() : 0),
          .loudness = LoudnessOf(frames),
          .high = LoudnessAbove(frames, kPhoneCorner),
          .offset = static_cast<float>(20 * std::log10(std::max(offset.x, offset.y) + 1e-12)),
          .loops = static_cast<bool>(recipe["loop"]),
          .longestHush = LongestHush(frames)};
}

/// Measured once in a run, since the music takes a while.
const std::vector<Measured>& Everything() {
  static const std::vector<Measured> measured = [] {
    std::vector<Measured> all;
    for (const std::string& path : Resources::List(Sound::kKind)) all.push_back(Measure(path));
    return all;
  }();
  return measured;
}

std::vector<Measured> Named(std::string_view pattern) {
  const std::regex matches{std::string(pattern)};
  std::vector<Measured> found;
  for (const Measured& sound : Everything()) {
    if (std::regex_match(sound.name, matches)) found.push_back(sound);
  }
  EXPECT_FALSE(found.empty()) << pattern;
  return found;
}

/// The one of the group that goes furthest by a measure, either way.
const Measured& Extreme(const std::vector<Measured>& group, float Measured::* measure, bool most) {
  const auto order = [&](const Measured& a, const Measured& b) {
    return most ? a.*measure < b.*measure : a.*measure > b.*measure;
  };
  return *std::ranges::max_element(group, order);
}

std::string Spell(const Measured& sound) {
  return fmt::format("{} at {:.1f} LUFS ({:.1f} above {} Hz)", sound.name, sound.loudness, sound.high, kPhoneCorner);
}

TEST(Sounds, NoneLeansAwayFromSilence) {
  constexpr float kMostOffset = -40;
  for (const Measured& sound : Everything()) EXPECT_LT(sound.offset, kMostOffset) << sound.name;
}

/// A phone's speaker leaves little below a few hundred hertz, and an effect must still be heard on it.
TEST(Sounds, EveryEffectIsHeardOnAPhone) {
  constexpr float kMostLost = 8;
  for (const Measured& sound : Everything()) {
    if (!sound.loops) EXPECT_GT(sound.high, sound.loudness - kMostLost) << Spell(sound);
  }
}

TEST(Sounds, EachIsAsLoudAsItsRecipeAsks) {
  constexpr float kLeeway = 2;
  for (const Measured& sound : Everything()) EXPECT_NEAR(sound.loudness, sound.wanted, kLeeway) << sound.name;
}

/// A shot stands over what it hits and over the cries of what it wounds, and the screens' clicks and chimes stand
/// under it, on any speaker; a blast stands over a rifle even on a phone. The silenced gun is the one shot that is
/// meant to be heard less.
TEST(Sounds, ShotsStandOverWhatTheyHitAndTheScreensUnderThem) {
  const std::vector<Measured> shots = Named("Gun_(rifle|carbine|heavy|shotgun|pistol|automatic)_shot");
  for (const std::string_view pattern :
       {"(Plate|GlassPlate|Pot|Wood)Break|CanHit|FruitBurst|BalloonPop|SE_MISS.*|Zombie\\(Clone\\)",
        "(Deer|Boar|Wolf|Bear|Fox|Goat)(Hit|Death)|(Duck|Crow)(Call|Death)|SE_ZOMBIE_(HIT|DEATH).*",
        "UI_.*|SE_(CHANGEWEAPON|STAR|SCORE_SHOW|GETCURRENCY|OPEN_BOX|PICKUP|HEART_BROKEN)|VO_.*"}) {
    const std::vector<Measured> group = Named(pattern);
    for (float Measured::* measure : {&Measured::loudness, &Measured::high}) {
      const Measured& shot = Extreme(shots, measure, false);
      const Measured& other = Extreme(group, measure, true);
      EXPECT_GT(shot.*measure, other.*measure) << Spell(shot) << " against " << Spell(other);
    }
  }
  const Measured rifle = Named("Gun_rifle_shot").front();
  for (const Measured& blast : Named("BOMB_IN_BARREL|Grenade_boom")) {
    EXPECT_GT(blast.high, rifle.high) << Spell(blast) << " against " << Spell(rifle);
  }
  constexpr float kSilencedUnder = 3;
  const Measured silenced = Named("Gun_silenced_shot").front();
  EXPECT_LT(silenced.loudness, Extreme(shots, &Measured::loudness, false).loudness - kSilencedUnder);
}

/// A tune may rest, but what goes on under its melody keeps it from dropping out.
TEST(Sounds, MusicNeverFallsSilent) {
  constexpr float kLongestHush = 0.2f;
  for (const Measured& music : Named("BGM_.*")) EXPECT_LT(music.longestHush, kLongestHush) << music.name;
}

}  // namespace
}  // namespace pack
