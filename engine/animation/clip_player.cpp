/*
 * Plays named clips by keeping a time and a weight for each playback and mixing the playing ones
 * into one pose. Play and CrossFade only set flags, weights and fade rates; Advance then steps the
 * playing clips, samples them, ends those that have run out and sends their events last. A start
 * also raises startedSinceSample, which makes the next sample bind the playing clips and lets
 * CatchUp pose a clip that was started after the frame's Advance. The clip set and the playbacks
 * hold the same names and have to be changed together.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/clip_timing.h"
#include "engine/animation/pose.h"
#include "engine/base/log.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/scene/running_list.h"

namespace engine {

ENGINE_REGISTER(ClipPlayer);

namespace {

using Players = RunningList<ClipPlayer>;

const ComponentShorthand kShorthand("clips", "ClipPlayer", "clips");

const FrameTask kAdvance(FrameStep::Animation, [] {
  Players::ForEach(
      [](ClipPlayer& player) { player.Advance(player.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
});
const FrameTask kCatchUp(FrameStep::Effects, [] { Players::ForEach([](ClipPlayer& player) { player.CatchUp(); }); });

}  // namespace

// Defined here, where Pose is a whole type, as the unique_ptr to it requires.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnBound() {
  for (const auto& [name, clip] : clips.entries) playbacks.push_back(MakePlayback(name, clip));
}

void ClipPlayer::OnEnable() {
  Players::Add(this);
  // Clips survive the disabling of the component alone, so on enabling again they go on and the
  // default clip does not cut in.
  if (autoPlay && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  Players::Remove(this);
  if (!Object().IsActiveInScene()) Stop();
}

Playback ClipPlayer::MakePlayback(std::string name, Asset<Clip> clip) {
  Playback playback;
  playback.name = std::move(name);
  playback.wrap = clip->DefaultWrap();
  playback.clip = std::move(clip);
  return playback;
}

Playback* ClipPlayer::Find(std::string_view name) {
  const auto found = std::ranges::find(playbacks, name, &Playback::name);
  return found == playbacks.end() ? nullptr : &*found;
}

Playback* ClipPlayer::FindOrReport(std::string_view name) {
  Playback* playback = Find(name);
  if (!playback) LogError("{} has no clip '{}'", Describe(), name);
  return playback;
}

Playback& ClipPlayer::PlaybackOf(std::string_view name) {
  Playback* playback = FindOrReport(name);
  return playback ? *playback : missing = {};
}

Playback* ClipPlayer::Default() {
  if (!defaultClip.empty()) return Find(defaultClip);
  return playbacks.empty() ? nullptr : &playbacks.front();
}

bool ClipPlayer::Has(std::string_view name) const { return clips.Find(name) != nullptr; }
float ClipPlayer::Length(std::string_view name) { return PlaybackOf(name).Length(); }
bool ClipPlayer::IsPlaying() const { return mayPlay && std::ranges::any_of(playbacks, &Playback::playing); }

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return mayPlay &&
         std::ranges::any_of(playbacks, [&](const Playback& other) { return other.playing && other.name == name; });
}

void ClipPlayer::AddClip(Asset<Clip> clip, std::string name) {
  // MakePlayback reads the wrap from the clip, so a null one has to be turned away first.
  if (!clip) return LogError("{} was given no clip for '{}'", Describe(), name);
  // A replaced clip loses its progress: the new playback is stopped, at time 0 and speed 1, with
  // the wrap of the new clip.
  if (Playback* present = Find(name)) {
    *present = MakePlayback(name, clip);
    std::ranges::find(clips.entries, name, &ClipSet::Entry::name)->clip = clip;
  } else {
    // Adding at the end of a deque leaves references to its elements valid, so a Playback that a
    // caller holds survives this.
    playbacks.push_back(MakePlayback(name, clip));
    clips.entries.push_back({name, clip});
  }
}

void ClipPlayer::RemoveClip(std::string_view name) {
  // The name is copied because the view may point into the very entry that is about to be erased.
  const auto isNamed = [wanted = std::string(name)](const auto& entry) { return entry.name == wanted; };
  std::erase_if(clips.entries, isNamed);
  std::erase_if(playbacks, isNamed);
}

float ClipPlayer::Play(std::string_view name) { return CrossFade(name, 0); }

float ClipPlayer::Play() {
  const Playback* playback = Default();
  return playback ? Play(playback->name) : 0;
}

float ClipPlayer::Restart(std::string_view name) {
  // Ending it first makes CrossFade see a stopped clip and begin it anew, where Play alone would
  // let it go on.
  if (Playback* playback = Find(name)) End(*playback);
  return Play(name);
}

float ClipPlayer::CrossFade(std::string_view name, float seconds) {
  Playback* wanted = FindOrReport(name);
  if (!wanted) return 0;
  // With nothing playing there is nothing to fade from, so the clip starts at full weight.
  const bool fades = seconds > 0 && IsPlaying();
  for (Playback& other : playbacks) {
    if (&other == wanted || !other.playing) continue;
    if (fades) {
      // Over 0.5 seconds the rate is -2 per second, so a clip at weight 0.4 is gone after 0.2
      // seconds.
      other.fadeRate = -1 / seconds;
    } else {
      End(other);
    }
  }
  // A clip that is still fading out is not begun again; it keeps its time and weight, and only its
  // fade turns round.
  if (!wanted->playing) Begin(*wanted);
  wanted->fadeRate = fades ? 1 / seconds : 0;
  if (!fades) wanted->weight = 1;
  return wanted->Length();
}

void ClipPlayer::Begin(Playback& playback) {
  playback.playing = playback.justStarted = startedSinceSample = mayPlay = true;
  playback.weight = 0;
}

void ClipPlayer::End(Playback& playback) {
  playback.playing = false;
  playback.time = 0;
}

void ClipPlayer::Stop() { std::ranges::for_each(playbacks, End); }
void ClipPlayer::Stop(std::string_view name) { End(PlaybackOf(name)); }

void ClipPlayer::Rewind() {
  for (const Playback& playback : playbacks) Rewind(playback.name);
}

void ClipPlayer::Rewind(std::string_view name) {
  Playback& playback = PlaybackOf(name);
  playback.time = 0;
  // Lets an event at the very start be sent again, and a clip with negative speed start from its
  // end.
  playback.justStarted = true;
}

// Rest values are read as late as this, since an object is often put in its place just after it was told to play.
Pose& ClipPlayer::PreparedPose() {
  if (!pose) pose = std::make_unique<Pose>(Object());
  // The exchange clears the flag, so several starts before a sample cost one binding and CatchUp
  // then has nothing to do.
  if (std::exchange(startedSinceSample, false)) {
    pose->AdoptChanges();
    for (const Playback& playback : playbacks) {
      if (playback.playing) pose->Bind(*playback.clip);
    }
  }
  return *pose;
}

void ClipPlayer::Sample() {
  Pose& mix = PreparedPose();
  float total = 0;
  for (const Playback& playback : playbacks) total += playback.playing ? playback.weight : 0;
  for (const Playback& playback : playbacks) {
    if (!playback.playing) continue;
    // Weights are scaled down but never up: 1 and 0.5 become two thirds and one third, while a
    // lone 0.25 stays 0.25.
    const float seconds = SecondsInto(*playback.clip, playback.wrap, playback.NormalizedTime());
    mix.Mix(*playback.clip, seconds, playback.weight / std::max(total, 1.0f));
  }
  mix.Write(Pose::Others::Stay);
}

void ClipPlayer::Sample(std::string_view name, float seconds) {
  const Playback* playback = FindOrReport(name);
  if (!playback) return;
  startedSinceSample = true;
  Pose& mix = PreparedPose();
  const float passes = playback->Length() > 0 ? seconds / playback->Length() : 0;
  mix.Mix(*playback->clip, SecondsInto(*playback->clip, playback->wrap, passes), 1);
  mix.Write(Pose::Others::Stay);
}

void ClipPlayer::CatchUp() {
  // Advancing by 0 leaves the time alone, yet still sends an event that lies right at the start of
  // a new clip.
  if (startedSinceSample) Advance(0);
}

bool ClipPlayer::Step(Playback& playback, float seconds, std::vector<ClipEvent>& passed) {
  const float length = playback.Length();
  const bool isFirst = std::exchange(playback.justStarted, false);
  if (isFirst && playback.speed < 0 && playback.time == 0) playback.time = length;
  // A held clip's time would otherwise grow each frame, and a speed turned negative would first
  // have to work off the excess.
  if (!Repeats(playback.wrap)) playback.time = Clamp(playback.time, 0, length);

  const float from = playback.NormalizedTime();
  playback.time += seconds * playback.speed;
  ClipStride{*playback.clip, playback.wrap, from, playback.NormalizedTime(), isFirst}.CollectEvents(passed);

  // A clip that fades out is kept for one frame at next to no weight, to put back what only it had moved.
  constexpr float kLastWeight = 1e-6f;
  playback.weight = Clamp(playback.weight + playback.fadeRate * seconds, kLastWeight, 1);
  if (playback.fadeRate < 0 && playback.weight == kLastWeight) return true;
  // At speed 0 a clip never reaches its end, whatever its time.
  const bool reachedEnd = playback.speed > 0 ? playback.time >= length : playback.speed < 0 && playback.time <= 0;
  // A clip that is fading out is not finished by its end; it shows its last frame until its weight
  // is gone.
  return playback.wrap == Wrap::Once && reachedEnd && playback.fadeRate >= 0;
}

void ClipPlayer::Advance(float seconds) {
  // Ending a clip leaves mayPlay set; it is dropped here, so later frames skip the search through
  // the playbacks.
  if (!IsPlaying()) {
    mayPlay = false;
    return;
  }
  std::vector<ClipEvent> passed;
  std::vector<std::string> finished;
  for (Playback& playback : playbacks) {
    if (playback.playing && Step(playback, seconds, passed)) finished.push_back(playback.name);
  }
  // Sampling comes before the finished clips are ended, since End sets the time to 0 and their
  // last frame would never show.
  Sample();
  for (const std::string& name : finished) {
    Playback* playback = Find(name);
    // Step has cleared justStarted, so a clip that has it set was started or rewound since and
    // must go on.
    if (playback && !playback->justStarted) End(*playback);
  }
  // Sent last because a receiver may start, add or remove clips, which would upset the loops
  // above.
  SendEvents(passed, Object());
}

void ClipPlayer::Require(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) {
    if (!Has(name)) throw ContentError(fmt::format("{} has no clip '{}'", Describe(), name));
  }
}

void ClipPlayer::Verify() {
  if (!defaultClip.empty()) Require({defaultClip});
  for (const ClipSet::Entry& entry : clips.entries) entry.clip->VerifyOn(Object());
}

}  // namespace engine
