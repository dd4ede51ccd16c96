/*
 * Turns a Recipe into a finished Track by running sox, abc2midi and fluidsynth and passing samples
 * to and fro as raw files in the scratch folder. Render mixes the layers, then adds reverb,
 * cleans, folds and normalises the mix. A wave comes from Strike, which calls RunSox directly, and
 * a score from Perform, followed by Process for its effects. The working files have fixed names
 * that the next step overwrites, so a result is read back before another program runs.
 */
#include "tools/pack/sounds/studio.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <numbers>

#include "engine/audio/sound.h"
#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "tools/pack/sounds/loudness.h"

namespace pack {
namespace {

using engine::ToText;
using Arguments = std::vector<std::string>;

constexpr float kHighestPeak = 0.9f;
/// How loud a track goes into sox, which clips what its effects push past 1.
constexpr float kSoxLevel = 0.25f;
constexpr float kReverbTailSeconds = 2;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

const std::string kRate = std::to_string(engine::Sound::kSampleRate);
// Must match a frame of Track, two 32-bit floats, because Raw and FromRaw copy the bytes
// unchanged.
const Arguments kRawFormat = {"-t", "f32", "-r", kRate, "-c", "2"};

Arguments operator+(Arguments first, const Arguments& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void ScalePeakTo(Track& track, float peak) {
  if (track.Peak() == 0) throw std::runtime_error("a layer is silent");
  track.Scale(peak / track.Peak());
}

float SpeedAt(const Layer& layer, float time) {
  // The glide's points are spread evenly over the layer. With [1, 2, 1] over 2 s, time 0.5 gives
  // place 0.5 and a speed of 1.5. Times past the end hold the last point.
  const float place = std::min(time / layer.seconds, 1.0f) * (layer.glide.size() - 1);
  const auto before = static_cast<size_t>(place);
  const float glide =
      std::lerp(layer.glide[before], layer.glide[std::min(before + 1, layer.glide.size() - 1)], place - before);
  return glide * (1 + layer.vibrato[1] * std::sin(2 * std::numbers::pi_v<float> * layer.vibrato[0] * time));
}

float EnvelopeAt(const Layer& layer, float time) {
  const auto ramp = [](float elapsed, float length) {
    // A length of 0 means no ramp, and avoids a division by zero.
    return length > 0 ? std::clamp(elapsed / length, 0.0f, 1.0f) : 1;
  };
  // Decay is measured in layer lengths, so it sounds alike on short and long layers: 4 leaves
  // e^-4, about 2 %, one length after the attack.
  const float fading = std::exp(-layer.decay * std::max(time - layer.attack, 0.0f) / layer.seconds);
  return ramp(time, layer.attack) * fading * ramp(layer.seconds - time, layer.release);
}

void Normalise(Track& track, float decibels) {
  if (track.Peak() == 0) throw std::runtime_error("the sound is silent");
  // Limiting takes something off a sound whose peaks stand far above the rest, and a second pass gives most of it
  // back.
  for (int pass = 0; pass < 2; ++pass) {
    // From -24 LUFS to -18 is 6 dB, a factor of about 2. The limiter follows in each pass, so the
    // ceiling holds whatever the scaling did.
    track.Scale(std::pow(10.0f, (kCommonLoudness + decibels - track.Loudness()) / 20));
    track.LimitPeaks(kHighestPeak);
  }
}

void CloseLoop(Track& track, float seconds) {
  constexpr float kLongestOverhang = 5;
  // The gap may go either way: FoldIntoLoop lays an overhang over the start and fills a shortfall
  // with silence.
  if (std::abs(track.Seconds() - seconds) > kLongestOverhang) {
    throw std::runtime_error(fmt::format("it loops after {} s but lasts {:.1f} s", seconds, track.Seconds()));
  }
  track.FoldIntoLoop(seconds);
}

}  // namespace

Studio::Studio(std::filesystem::path scratchFolder) : folder(std::move(scratchFolder)) {
  std::filesystem::create_directories(folder);
}

Studio::~Studio() {
  // The error code keeps remove_all from throwing in a destructor that may run while another
  // exception is on its way.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

Track Studio::Render(const Recipe& recipe) const {
  Track mix;
  for (const Layer& layer : recipe.layers) mix.Add(RenderLayer(layer), layer.at, layer.volume);
  // The padding gives the reverb two seconds to ring out in; TrimSilentEnd later drops what stays
  // silent.
  if (recipe.reverb > 0) mix = Process(mix, {"pad", "0", ToText(kReverbTailSeconds), "reverb", ToText(recipe.reverb)});
  // The order matters. A constant offset would keep the end from counting as silent, a silent end
  // would distort the length that CloseLoop checks, and folding changes the level that Normalise
  // sets.
  mix.RemoveRumble();
  mix.TrimSilentEnd();
  if (recipe.loop > 0) CloseLoop(mix, recipe.loop);
  Normalise(mix, recipe.loudness);
  return mix;
}

Track Studio::RenderLayer(const Layer& layer) const {
  std::vector<Track> strikes;
  for (const float note : layer.notes) strikes.push_back(Strike(layer, {note}));
  if (!layer.abc.empty()) strikes.push_back(Process(Perform(layer.abc), layer.effects));
  if (strikes.empty()) strikes.push_back(Strike(layer, layer.pitch));
  // All strikes reach the same peak, so that the layer's volume means the same for any wave or
  // effect.
  for (Track& strike : strikes) ScalePeakTo(strike, 1);

  Track track;
  // `repeat` counts rounds through all strikes: three notes repeated twice make six, `every`
  // seconds apart, and number 4 is the second note again.
  for (int i = 0; i < layer.repeat * std::ssize(strikes); ++i) track.Add(strikes[i % strikes.size()], i * layer.every);
  return track;
}

Track Studio::Strike(const Layer& layer, const std::vector<float>& pitch) const {
  // Warped uses up the wave faster than real time wherever the speed is above 1. A top glide of 2
  // with a depth of 0.1 needs 2.2 times the layer's length.
  const float fastest = std::ranges::max(layer.glide) * (1 + std::abs(layer.vibrato[1]));
  // Sox draws a falling sweep of any wave but the sine as a flat line, so such a sweep is drawn rising and turned
  // round before its effects.
  const bool falls = pitch.size() > 1 && pitch[1] < pitch[0];
  const std::string sweep = falls              ? ToText(pitch[1]) + "/" + ToText(pitch[0])
                            : pitch.size() > 1 ? ToText(pitch[0]) + "/" + ToText(pitch[1])
                                               : ToText(pitch[0]);
  Arguments synth = {"synth", ToText(layer.seconds * fastest, "F4"), layer.wave, sweep, "vol", ToText(kSoxLevel)};
  if (falls) synth.emplace_back("reverse");
  const Track wave = RunSox({"-r", kRate, "-n"}, synth + layer.effects);

  // Warping comes after the effects, so a glide shifts their frequencies as well. The envelope
  // comes last and so keeps to real seconds.
  Track strike = wave.Warped(layer.seconds, [&](float time) { return SpeedAt(layer, time); });
  strike.Shape([&](float time) { return EnvelopeAt(layer, time); });
  return strike;
}

Track Studio::Perform(const std::string& abc) const {
  const std::string score = folder / "score.abc";
  const std::string midi = folder / "score.mid";
  const std::string samples = folder / "score.raw";
  // A tune in ABC must open with an X: field, which is supplied here so that the layer's text can
  // leave it out.
  engine::WriteFile(score, "X:1\n" + abc + "\n");
  // It reports a faulty score only in words.
  const std::string remarks = Run({"abc2midi", score, "-o", midi});
  if (engine::Contains(remarks, "Error") || engine::Contains(remarks, "Warning")) throw std::runtime_error(remarks);
  Run({"fluidsynth", "-niq", "-r", kRate, "-T", "raw", "-O", "float", "-F", samples, kSoundFont, midi});
  // A missing file gives an empty track, which ScalePeakTo then refuses as silent.
  return Track::FromRaw(engine::ReadFile(samples).value_or(""));
}

Track Studio::Process(Track input, const Arguments& effects) const {
  if (effects.empty()) return input;
  const std::string file = folder / "input.raw";
  // The level lost here is set anew later, by RenderLayer for a score and by Normalise for the
  // mix.
  ScalePeakTo(input, kSoxLevel);
  engine::WriteFile(file, input.Raw());
  return RunSox(kRawFormat + Arguments{file}, effects);
}

Track Studio::RunSox(Arguments input, const Arguments& effects) const {
  const std::string file = folder / "output.raw";
  // -R makes its noise the same in every build.
  Run(Arguments{"sox", "-R"} + input + kRawFormat + Arguments{file} + effects);
  return Track::FromRaw(engine::ReadFile(file).value_or(""));
}

std::string Studio::Run(Arguments command) const {
  const std::filesystem::path log = folder / "printed.txt";
  std::vector<char*> arguments;
  // The pointers lead into `command`, which is taken by value and must stay unchanged until the
  // program has been started.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output goes to a file rather than a pipe, which could fill up and block the program while
  // waitpid waits for it. Errors join it below, and that must come after this redirection to reach
  // the same file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   S_IRUSR | S_IWUSR);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // The words reach the program as they are, with no shell between, so paths and sweeps need no
  // quoting.
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command[0]);

  int status = 0;
  waitpid(child, &status, 0);
  const std::string printed = engine::ReadFile(log).value_or("");
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (status != 0) throw std::runtime_error(command[0] + " failed: " + printed);
  return printed;
}

}  // namespace pack
