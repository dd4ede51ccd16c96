/*
 * Reads a track from content and works out its value at a given time. A scalar or short vector
 * becomes one key, a list becomes several, and a map becomes a wave, a cycle or a pair of keys.
 * Keys written at "end" stay at infinity until `FitTo` gives them a time, so that call belongs
 * between reading and asking for values. `ValueAt` uses the keys if there are any, and otherwise
 * turns the time into a share of one turn of the wave or cycle.
 */
#include "engine/animation/track.h"

#include <limits>

#include "engine/asset/fields.h"
#include "engine/asset/palette.h"
#include "engine/base/format.h"

namespace engine {
namespace {

// Sorts behind every finite time, so the check on the order of keys works before the clip's length
// is known.
constexpr float kEnd = std::numeric_limits<float>::infinity();

/// The slopes are per whole span.
Vec4 Spline(Vec4 from, Vec4 slopeOut, Vec4 to, Vec4 slopeIn, float t) {
  const float u = 1 - t;
  return glm::mix(from, to, t * t * (3 - 2 * t)) + slopeOut * (t * u * u) - slopeIn * (t * t * u);
}

// Tells a constant such as [1, 2] from a list of keys, whose items are lists themselves.
bool IsVector(const Data& data) {
  return data.IsList() && data.children.size() >= 2 && data.children.size() <= 4 &&
         std::ranges::all_of(data.children, &Data::IsNumber);
}

}  // namespace

Pacing Pacing::Read(const Data& data, Pacing fallback) {
  if (!data) return fallback;
  if (data.Text() == "smooth") return {.spline = true};
  return {engine::Read<Ease>(data)};
}

float Track::ReadTime(const Data& data) {
  if (data.Text() == "end") return kEnd;
  if (data.Float() < 0) data.Fail("a time cannot be negative");
  return data.Float();
}

Track Track::Read(const Data& data, Pacing pacing, float neutral, float delay) {
  Track track;
  track.neutral = neutral;
  track.delay = delay;
  if (data.IsMap()) {
    track.ReadGenerator(data, pacing);
  } else if (data.IsScalar() || IsVector(data)) {
    track.AddKey(0, data, pacing);
  } else {
    track.ReadKeys(data, pacing);
  }
  return track;
}

Vec4 Track::ReadValue(const Data& data) {
  if (data.IsNumber()) return Vec4(data.Float());
  if (IsVector(data)) {
    // The fourth place is 1 unless written: with `neutral` 0, [3, 4] becomes (3, 4, 0, 1).
    Vec4 value(Vec3(neutral), 1);
    for (size_t i = 0; i < data.children.size(); ++i) value[i] = data.children[i].Float();
    return value;
  }
  if (data.scalar == "true" || data.scalar == "false") return Vec4(data.Bool());
  if (const auto words = Split(data.scalar, ' ');
      ParseColor(words.front()) && (words.size() == 1 || ParseFloat(words[1]))) {
    return engine::Read<Color>(data).ToVec4();
  }
  // Other text is kept rather than refused: the key holds zeros, and the text can be had from
  // `sources`.
  numeric = false;
  return {};
}

void Track::AddKey(float time, const Data& value, Pacing pacing) {
  // Equal times are allowed and make a step, as `IndexAt` picks the later of the two keys.
  if (!keys.empty() && time < keys.back().time) value.Fail("keys must be in order of time");
  keys.push_back({time, ReadValue(value), pacing});
  sources.push_back(value);
}

void Track::ReadKeys(const Data& list, Pacing pacing) {
  if (list.Items().empty()) list.Fail("a track needs a key");
  for (const Data& key : list.Items()) {
    const std::vector<Data>& parts = key.children;
    if (!key.IsList() || parts.size() < 2 || parts.size() > 3)
      key.Fail("a key is [time, value] or [time, value, ease]");
    AddKey(ReadTime(parts[0]), parts[1], parts.size() == 3 ? Pacing::Read(parts[2], pacing) : pacing);
  }
}

void Track::ReadGenerator(const Data& map, Pacing pacing) {
  if (map["wave"]) {
    map.AllowKeys({"wave", "around", "cycles", "phase", "shape"});
    amplitude = ReadValue(map["wave"]);
    centre = map["around"] ? ReadValue(map["around"]) : Vec4(neutral);
    ReadInto(shape, map["shape"]);
  } else if (map["cycle"]) {
    map.AllowKeys({"cycle", "cycles", "phase"});
    for (const Data& value : map["cycle"].Items()) cycle.push_back(ReadValue(value));
  } else {
    map.AllowKeys({"from", "to", "ease"});
    AddKey(0, map.Required("from"), pacing);
    AddKey(kEnd, map.Required("to"), Pacing::Read(map["ease"], pacing));
  }
  ReadInto(cycles, map["cycles"]);
  ReadInto(phase, map["phase"]);
  // Keys may hold text, which `sources` preserves, but a wave or cycle is calculated and has
  // nothing to fall back on.
  if (keys.empty() && !numeric) map.Fail("expected numbers or colours");
}

float Track::NeededLength() const {
  float needed = 0;
  for (const Key& key : keys) {
    if (key.time != kEnd) needed = key.time + delay;
  }
  return needed;
}

bool Track::SpansClip() const { return keys.empty() || keys.back().time == kEnd; }

void Track::FitTo(float clipLength) {
  length = clipLength;
  // Key times leave out the delay, so it comes off here: with a length of 2 and a delay of 0.5 the
  // end key gets 1.5 and is reached at 2. The maximum keeps it from landing before a finite key
  // when the clip is too short.
  const float end = std::max(length, NeededLength()) - delay;
  for (Key& key : keys) {
    if (key.time == kEnd) key.time = end;
  }
}

// Belongs before `FitTo`, which gives the new end key its time. `sources` is replaced as well, so
// that both lists keep the same indices.
void Track::RampIfConstant() {
  if (keys.size() != 1) return;
  keys = {{}, {kEnd, keys.front().value}};
  sources = {{}, {}};
}

Vec4 Track::ValueAt(float time) const {
  if (!keys.empty()) return KeyedValue(time);
  // Counted in turns: at 0.5 s of a 2 s clip, 3 cycles and a phase of 0.25 give 0.25 * 3 - 0.25 =
  // 0.5. The length must be set by now, as it divides.
  const float turn = Repeat((time - delay) / length * cycles - phase, 1);
  return cycle.empty() ? WaveValue(turn) : CycleValue(turn);
}

size_t Track::IndexAt(float time) const {
  // The clip's last frame must show a key at its very end, however the delay rounds.
  constexpr float kSlack = 1e-6f;
  // The search starts at the second key, so a time before the first still gives index 0. With keys
  // at 0, 1, 1 and 2, time 1 gives index 2.
  return std::ranges::upper_bound(keys.begin() + 1, keys.end(), time - delay + kSlack, {}, &Key::time) - keys.begin() -
         1;
}

const Track::Key& Track::KeyAt(float time) const { return keys[IndexAt(time)]; }

/// Level at the ends, unless they are the same value and so meet in a loop.
Vec4 Track::SlopeAt(size_t index) const {
  const size_t last = keys.size() - 1;
  if ((index == 0 || index == last) && keys.front().value != keys.back().value) return {};
  // In a loop the last span and the first count as neighbours. For values 0, 2, -2, 0 at times 0,
  // 1, 3, 4, both ends get the slope (2 - -2) / (1 + 1) = 2. Needs at least two keys.
  const size_t into = index == 0 ? last : index;
  const size_t outOf = index == last ? 0 : index;
  const float span = keys[into].time - keys[into - 1].time + keys[outOf + 1].time - keys[outOf].time;
  return span > 0 ? (keys[outOf + 1].value - keys[into - 1].value) / span : Vec4();
}

Vec4 Track::KeyedValue(float time) const {
  const size_t index = IndexAt(time);
  const Key& from = keys[index];
  if (index + 1 == keys.size()) return from.value;
  const Key& to = keys[index + 1];
  const float t = InverseLerp(from.time, to.time, time - delay);
  if (!to.pacing.spline) return from.value + (to.value - from.value) * ApplyEase(to.pacing.ease, t);
  // `SlopeAt` answers per second, while `Spline` wants slopes per span.
  const float span = to.time - from.time;
  return Spline(from.value, SlopeAt(index) * span, to.value, SlopeAt(index + 1) * span, t);
}

Vec4 Track::CycleValue(float turn) const {
  const float place = turn * cycle.size();
  const size_t index = static_cast<size_t>(place);
  // Adding the size before the remainder lets offset -1 wrap to the last value instead of passing
  // below zero.
  const auto at = [&](int offset) { return cycle[(index + cycle.size() + offset) % cycle.size()]; };
  // Each slope is half the difference between a value's neighbours. With four values, turn 0.6
  // gives place 2.4: 0.4 of the way from the third value to the fourth.
  return Spline(at(0), (at(1) - at(-1)) * 0.5f, at(1), (at(2) - at(0)) * 0.5f, place - index);
}

Vec4 Track::WaveValue(float turn) const {
  const float sine = std::sin(2 * kPi * turn);
  // At turn 0.75 the sine is -1, so around 10 with amplitude 2 a plain sine gives 8, `Lift` stays
  // at 10 and `Bounce` gives 12.
  const float height = shape == WaveShape::Lift     ? std::max(sine, 0.0f)
                       : shape == WaveShape::Bounce ? std::abs(sine)
                                                    : sine;
  return centre + amplitude * height;
}

}  // namespace engine
