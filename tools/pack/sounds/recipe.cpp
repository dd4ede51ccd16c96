/*
 * Reads a sound document into a Recipe and turns its wording into what Studio works with: hertz,
 * sox's wave names and sox arguments. Recipe::Read passes each layer to ReadLayer, which collects
 * the effects, then takes either the ABC text or a wave through ReadWave, and last the placing in
 * time. The range checks made here are what Studio and Track rely on, since they divide by some of
 * these values and turn others into frame numbers.
 */
#include "tools/pack/sounds/recipe.h"

#include <regex>

#include "engine/asset/fields.h"
#include "engine/base/format.h"

namespace pack {
namespace {

using engine::Data;

constexpr float kDefaultAttack = 0.002f;
constexpr float kDefaultRelease = 0.01f;
constexpr float kDefaultDecay = 4;
constexpr float kDefaultPitch = 440;

// The message in ReadWave lists these keys, so a new wave has to be added there too.
const std::map<std::string, std::string> kSoxWaves = {
    {"sine", "sine"},   {"triangle", "triangle"}, {"square", "square"},  {"saw", "sawtooth"},
    {"pluck", "pluck"}, {"noise", "whitenoise"},  {"pink", "pinknoise"}, {"brown", "brownnoise"}};

/// A layer's key for each sox effect, in the order in which they apply.
constexpr struct {
  std::string_view key, effect;
} kSoxEffects[] = {{"drive", "overdrive"},
                   {"highpass", "highpass"},
                   {"lowpass", "lowpass"},
                   {"band", "bandpass"},
                   {"tremolo", "tremolo"}};

float ReadPitch(const Data& data) {
  if (data.IsNumber()) return data.Float();
  static const std::regex kNote("([A-G])([#b]?)([0-8])");
  std::smatch note;
  if (!std::regex_match(data.Text(), note, kNote)) data.Fail("expected hertz or a note such as F#4");
  // A letter's place is its distance from C in semitones, with spaces for the black keys: C is 0,
  // F is 5, B is 11.
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  const int accidental = note[2] == "#" ? 1 : note[2] == "b" ? -1 : 0;
  // F#4 is 48 + 5 + 1 = 54, three below the 57 of A4, which gives 440 * 2^(-3/12), about 370 Hz.
  // An accidental may cross the octave: Cb4 is 47, the same as B3.
  const int semitone = std::stoi(note[3]) * 12 + static_cast<int>(kOctave.find(note[1].str())) + accidental;
  return kDefaultPitch * std::exp2((semitone - kConcertA) / 12.0f);
}

// ReadEffects and the notes pass keys that may be missing without a test, so a missing key has to
// come out as an empty list.
std::vector<Data> OneOrMore(const Data& data) { return data.IsScalar() ? std::vector{data} : data.Items(); }

std::vector<float> ReadPitches(const Data& data) {
  std::vector<float> pitches;
  for (const Data& item : OneOrMore(data)) pitches.push_back(ReadPitch(item));
  return pitches;
}

std::vector<std::string> ReadEffects(const Data& layer) {
  std::vector<std::string> arguments;
  for (const auto& [key, effect] : kSoxEffects) {
    // `band: [1000, 200]` becomes the words bandpass, 1000 and 200. The count and range of the
    // values are not checked here; sox judges them when the layer is rendered.
    if (layer[key]) arguments.emplace_back(effect);
    for (const Data& value : OneOrMore(layer[key])) arguments.push_back(engine::ToText(value.Float()));
  }
  return arguments;
}

void ReadWave(Layer& layer, const Data& data) {
  const auto wave = kSoxWaves.find(data.Required("wave").Text());
  if (wave == kSoxWaves.end()) data["wave"].Fail("expected sine, triangle, square, saw, pluck, noise, pink or brown");
  layer.wave = wave->second;
  layer.seconds = data.Required("seconds").Float();
  layer.pitch = data["pitch"] ? ReadPitches(data["pitch"]) : std::vector{kDefaultPitch};
  // With notes present, Studio strikes those and leaves `pitch` unused.
  layer.notes = ReadPitches(data["notes"]);
  layer.glide = engine::Read(data["glide"], std::vector{1.0f});
  layer.vibrato = engine::Read(data["vibrato"], std::vector{0.0f, 0.0f});
  layer.attack = engine::Read(data["attack"], kDefaultAttack);
  layer.decay = engine::Read(data["decay"], kDefaultDecay);
  layer.release = engine::Read(data["release"], kDefaultRelease);

  // SpeedAt and EnvelopeAt divide by this length.
  if (layer.seconds <= 0) data["seconds"].Fail("a layer must last some time");
  if (layer.pitch.empty() || layer.pitch.size() > 2) data["pitch"].Fail("expected one pitch, or [from, to]");
  // Track::Warped steps through the wave by this speed, and a speed of 0 or less would halt it or
  // run it backwards. The vibrato's depth stays below 1 for the same reason: 0.9 swings the speed
  // between 0.1 and 1.9 times.
  if (layer.glide.empty() || std::ranges::min(layer.glide) <= 0) data["glide"].Fail("expected speeds above 0");
  if (layer.vibrato.size() != 2 || std::abs(layer.vibrato[1]) >= 1) {
    data["vibrato"].Fail("expected [hertz, depth], with a depth below 1");
  }
}

Layer ReadLayer(const Data& data) {
  data.AllowKeys({"wave", "abc", "pitch", "notes", "seconds", "glide", "vibrato", "drive", "highpass", "lowpass",
                  "band", "tremolo", "attack", "decay", "release", "volume", "at", "repeat", "every"});
  Layer layer = {.effects = ReadEffects(data)};
  if (data["abc"]) {
    // An ABC layer keeps the zero length and the empty glide of Layer, so what ReadWave fills in
    // cannot be counted on for it.
    layer.abc = data["abc"].Text();
  } else {
    ReadWave(layer, data);
  }
  engine::ReadInto(layer.volume, data["volume"]);
  engine::ReadInto(layer.at, data["at"]);
  engine::ReadInto(layer.repeat, data["repeat"]);
  engine::ReadInto(layer.every, data["every"]);
  // Track::Add turns these times into unsigned frame numbers, where a negative one would become
  // enormous.
  if (layer.at < 0 || layer.every < 0) data.Fail("a layer cannot start before the sound does");
  return layer;
}

}  // namespace

Recipe Recipe::Read(const Data& document) {
  document.AllowKeys({"kind", "path", "layers", "reverb", "loudness", "loop"});
  Recipe recipe;
  for (const Data& layer : document.Required("layers").Items()) recipe.layers.push_back(ReadLayer(layer));
  engine::ReadInto(recipe.reverb, document["reverb"]);
  engine::ReadInto(recipe.loudness, document["loudness"]);
  engine::ReadInto(recipe.loop, document["loop"]);
  return recipe;
}

}  // namespace pack
