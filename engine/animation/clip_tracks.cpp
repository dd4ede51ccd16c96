/*
 * Reads a clip's data tree into channels, one for each pair of object path and property, and works
 * out what a channel's layers make of that property at a given time. ClipTracks::Read walks the
 * tree depth first and gathers layers per channel, then moves them into one vector that the
 * channels view as spans. Only after that does it settle the clip's length and fit the tracks to
 * it. FindTarget and Bind later tie a channel to a scene, and their errors name the place it was
 * read from.
 */
#include "engine/animation/clip_tracks.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/asset/fields.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// Skipped by ReadSubject only at the root, where the path is empty. Under a child the same words
// are taken for properties.
constexpr std::string_view kClipKeys[] = {"name", "length", "wrap", "events", "motion", "heading"};

// "scale" and "grow" share a kind, so both land in one channel; ReadProperty tells them apart by
// the word.
constexpr std::pair<std::string_view, PropertyKind> kShortNames[] = {
    {"at", PropertyKind::Position}, {"turn", PropertyKind::Rotation}, {"scale", PropertyKind::Scale},
    {"grow", PropertyKind::Scale},  {"active", PropertyKind::Active}, {"pos", PropertyKind::AnchoredPosition},
    {"size", PropertyKind::Size},   {"alpha", PropertyKind::Alpha},   {"colour", PropertyKind::Colour},
};

/// A clip's channels as they are read, each with its layers so far.
struct ReadChannels {
  // Runs parallel to `layers`: the entry at one index belongs to the channel at the same index, so
  // both must grow together.
  std::vector<Channel> channels;
  std::vector<std::vector<Channel::Layer>> layers;
};

/// The object that a part of a clip is about, and what it has inherited.
struct Subject {
  std::string path;
  bool optional = false;
  float delay = 0;
  Pacing pacing;
};

PropertyKind ReadKind(std::string_view name, const Data& where) {
  for (const auto& [shortName, kind] : kShortNames) {
    if (shortName == name) return kind;
  }
  where.Fail(fmt::format("a clip has no property '{}'", where.key));
}

// The remainder folds both spellings onto places 0 to 3: "g" is found at 5 and gives 1, just as
// "y" does. The size check is needed because the search alone would also accept "xy".
std::int8_t ReadAxis(std::span<const std::string> suffix, const Data& where) {
  if (suffix.empty()) return Channel::kAllAxes;
  const size_t index = std::string_view("xyzwrgba").find(suffix[0]);
  if (suffix.size() > 1 || suffix[0].size() != 1 || index == std::string_view::npos) {
    where.Fail(fmt::format("'{}' does not end in an axis", where.key));
  }
  return index % 4;
}

// A key such as "+turn.y" becomes an Offset layer on axis 1 of the rotation. "Light.range.x"
// starts with a capital and has a dot, so it is the field "range" of "Light" on axis 0.
void ReadProperty(ReadChannels& read, const Data& entry, const Subject& subject) {
  const bool isOffset = entry.key.starts_with('+');
  const std::vector<std::string> words = Split(entry.key.substr(isOffset), '.');
  const bool isField = words.size() > 1 && std::isupper(static_cast<unsigned char>(words[0][0]));
  const PropertyName property =
      isField ? PropertyName{PropertyKind::Field, words[0], words[1]} : PropertyName{ReadKind(words[0], entry)};

  using enum Channel::Mode;
  // The plus is tested first, so "+grow" adds like "+scale" and does not multiply.
  const Channel::Mode mode = isOffset ? Offset : words[0] == "grow" ? Factor : Absolute;
  // 1 leaves a scale alone when it is set or multiplied, but an added scale needs 0 for that.
  const float neutral = property.kind == PropertyKind::Scale && !isOffset ? 1 : 0;
  Channel::Layer layer{mode, ReadAxis(std::span(words).subspan(isField ? 2 : 1), entry),
                       Track::Read(entry, subject.pacing, neutral, subject.delay)};
  if (!isField && !layer.track.IsNumeric()) entry.Fail("expected numbers or colours");

  // "at.x" and "at.y" of one object meet here as two layers of one channel, in reading order. The
  // channel keeps the optional flag and source position of whichever came first.
  const auto channel = std::ranges::find_if(
      read.channels, [&](const Channel& other) { return other.path == subject.path && other.property == property; });
  // Taken before push_back, which invalidates the iterator. For a new channel it equals the old
  // size, the very place that is filled next.
  const size_t index = channel - read.channels.begin();
  if (channel == read.channels.end()) {
    read.channels.push_back({{}, subject.path, subject.optional, property, entry.Where()});
    read.layers.emplace_back();
  }
  read.layers[index].push_back(std::move(layer));
}

/// One for each name in a key such as "/LegFL, LegBR?".
std::vector<Subject> SubjectsOf(const Data& child, const Subject& parent) {
  // Under "Body" with a stagger of 0.1, "/LegFL, LegBR?" gives Body/LegFL with no added delay and
  // an optional Body/LegBR that starts 0.1 later. Children of an optional parent are optional too.
  std::vector<Subject> subjects;
  for (const std::string& written : Split(child.key, ',')) {
    std::string name = Trim(written);
    const bool optional = name.find('?') != std::string::npos;
    std::erase(name, '?');
    if (name.starts_with('/')) name.erase(0, 1);
    subjects.push_back({parent.path.empty() ? name : parent.path + "/" + name, parent.optional || optional,
                        parent.delay + subjects.size() * Read<float>(child["stagger"]), parent.pacing});
  }
  return subjects;
}

void ReadSubject(ReadChannels& read, const Data& node, Subject subject) {
  // The subject is a copy, so this pacing reaches the node's own properties and children but not
  // its siblings. Reading it before the loop makes the position of "ease" among the entries
  // irrelevant.
  subject.pacing = Pacing::Read(node["ease"], subject.pacing);
  for (const Data& entry : node.Entries()) {
    const bool isClipKey = subject.path.empty() && std::ranges::count(kClipKeys, entry.key);
    if (isClipKey || entry.key == "ease" || entry.key == "stagger") continue;
    if (entry.key.starts_with('/')) {
      for (const Subject& child : SubjectsOf(entry, subject)) ReadSubject(read, entry, child);
    } else {
      ReadProperty(read, entry, subject);
    }
  }
}

// Null when the key is absent, which MotionBetween takes as no movement or no turning.
std::unique_ptr<Track> ReadMotion(const Data& data) {
  if (!data) return nullptr;
  auto track = std::make_unique<Track>(Track::Read(data, {}, 0));
  if (!track->IsNumeric()) data.Fail("expected numbers");
  track->RampIfConstant();
  return track;
}

// Tracks that need 0.5 and 0.8 and an event at 1.2 give 1.2. A written length is read over that
// result, even a shorter one. Zero is accepted unless some track spans the clip.
float ReadLength(const Data& document, const std::vector<Track*>& tracks) {
  float length = 0;
  for (const Track* track : tracks) length = std::max(length, track->NeededLength());
  for (const Data& event : document["events"].Items()) {
    if (!event.Items().empty() && event.Items()[0].IsNumber()) length = std::max(length, event.Items()[0].Float());
  }
  ReadInto(length, document["length"]);
  if (length <= 0 && std::ranges::any_of(tracks, &Track::SpansClip)) document.Fail("this clip needs a length");
  return length;
}

}  // namespace

// The exact path wins over any match by ending. `optional` excuses only a missing object: several
// matches throw all the same.
Ref<SceneObject> Channel::FindTarget(SceneObject& root) const {
  if (const Ref<SceneObject> exact = root.Find(path)) return exact;
  const std::vector<Ref<SceneObject>> matches = root.FindAllEndingIn(path);
  if (matches.size() == 1) return matches.front();
  if (matches.empty() && optional) return nullptr;
  throw ContentError(
      fmt::format("{}: {} has {} '{}'", where, root.Path(), matches.empty() ? "no" : "more than one", path));
}

// Whether a field has a `set` is known only once there is a target, so this check cannot be made
// on reading. The catch puts the source position before the message.
Property Channel::Bind(SceneObject& target) const {
  try {
    Property bound = Property::Of(target, property);
    for (const Layer& layer : layers) {
      if (bound.set && !layer.track.IsNumeric()) throw ContentError("expected numbers or colours");
      if (!bound.set && layer.track.Keys().empty()) throw ContentError("this field can only be set by keys");
    }
    return bound;
  } catch (const ContentError& problem) {
    throw ContentError(fmt::format("{}: {}", where, problem.what()));
  }
}

namespace {

// Exact comparison is enough, since an angle of 0 gives a cosine of exactly 1 and sines of 0.
bool IsUnturned(Quat turn) { return turn.w == 1 && turn.x == 0 && turn.y == 0 && turn.z == 0; }

/// `AngleAxis` about an axis that is already of unit length, which it would leave as it is.
Quat TurnAbout(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

Quat Then(Quat first, Quat second) {
  if (IsUnturned(first)) return second;
  return IsUnturned(second) ? first : first * second;
}

// `yawPitch` is built from `yaw` and `pitch`, so it must stay declared after them.
EulerTurns::EulerTurns(Vec3 degrees)
    : yaw(TurnAbout(degrees.y, kUp)),
      pitch(TurnAbout(degrees.x, kRight)),
      roll(TurnAbout(degrees.z, kForward)),
      yawPitch(Then(yaw, pitch)) {}

// The same products in the same order as `FromEuler`, so the result is the same to the last bit but for the sign of a
// zero.
Quat EulerTurns::With(Vec3 degrees, unsigned changed) const {
  constexpr unsigned kX = 1, kY = 2, kZ = 4;
  // If only z changed, one new turn and at most one product are needed. The bits match `1u <<
  // axis` in ValueAt, and the fourth bit, set by a layer on all axes, has no effect.
  const Quat first = !(changed & (kX | kY)) ? yawPitch
                                            : Then(changed & kY ? TurnAbout(degrees.y, kUp) : yaw,
                                                   changed & kX ? TurnAbout(degrees.x, kRight) : pitch);
  return Then(first, changed & kZ ? TurnAbout(degrees.z, kForward) : roll);
}

// With a rest scale of (1, 1, 1), "scale.x" at 3, "grow.y" at 2 and "+scale.z" at 0.5 give (3, 2,
// 1.5). Layers of one mode on the same axis do not add up: the later one replaces the earlier.
Vec4 Channel::ValueAt(Layers layers, float time, Vec4 rest, const RestTurn* restTurn, bool stepped) {
  // An offset leaves its other angles at 0.
  static const EulerTurns kUnturned(Vec3(0));
  const bool isRotation = restTurn != nullptr;
  // What is set outright starts from the rest value; a rotation's angles that are not set are in its rest turns.
  Vec4 absolute = isRotation ? Vec4(0) : rest, offset(0), factor(1);
  unsigned setAxes = 0, offsetAxes = 0;
  for (const Layer& layer : layers) {
    const unsigned axes = layer.axis == kAllAxes ? 0b1111 : 1u << layer.axis;
    Vec4* result = &factor;
    if (layer.mode == Mode::Absolute) {
      result = &absolute;
      setAxes |= axes;
    } else if (layer.mode == Mode::Offset) {
      result = &offset;
      offsetAxes |= axes;
    }
    const Vec4 value = stepped ? layer.track.SteppedValueAt(time) : layer.track.ValueAt(time);
    if (layer.axis == kAllAxes) {
      *result = value;
    } else {
      (*result)[layer.axis] = value[layer.axis];
    }
  }
  if (isRotation) {
    // With no angle set, the rest turn is used whole and is not rebuilt from its angles. The
    // offset is multiplied on the right, so it turns about the axes as already turned.
    const Quat turned = setAxes ? restTurn->turns.With(absolute, setAxes) : restTurn->turn;
    return ToVec4(offsetAxes ? Then(turned, kUnturned.With(offset, offsetAxes)) : turned);
  }
  return absolute * factor + offset;
}

unsigned Channel::Axes() const {
  constexpr unsigned kAll = 0b1111;
  // One angle can change every component of a quaternion, so a rotation claims all four places.
  unsigned axes = property.kind == PropertyKind::Rotation ? kAll : 0;
  for (const Layer& layer : layers) axes |= layer.axis == kAllAxes ? kAll : 1u << layer.axis;
  return axes;
}

float ClipTracks::Read(const Data& document) {
  ReadChannels read;
  ReadSubject(read, document, {});
  layers.clear();
  // This moves the elements but leaves each inner vector its size, which the next loop still
  // needs. All layers must be in place before any span is taken, as growth would move them.
  for (std::vector<Channel::Layer>& own : read.layers) std::ranges::move(own, std::back_inserter(layers));
  channels = std::move(read.channels);
  for (size_t i = 0, first = 0; i < channels.size(); first += read.layers[i++].size()) {
    channels[i].layers = Channel::Layers(layers).subspan(first, read.layers[i].size());
  }
  motion = ReadMotion(document["motion"]);
  heading = ReadMotion(document["heading"]);

  std::vector<Track*> tracks;
  for (Channel::Layer& layer : layers) tracks.push_back(&layer.track);
  if (motion) tracks.push_back(motion.get());
  if (heading) tracks.push_back(heading.get());
  // The length depends on every track, motion and heading included, so none can be fitted before
  // this.
  const float length = ReadLength(document, tracks);
  for (Track* track : tracks) track->FitTo(length);
  return length;
}

// The way is turned back by the heading at the start to bring it into the object's own axes. With
// headings of 90 and then 120, it is turned by -90 and the result reports 30 degrees.
RootMotion ClipTracks::MotionBetween(float fromSeconds, float toSeconds) const {
  const auto headingAt = [&](float seconds) { return heading ? heading->ValueAt(seconds).x : 0; };
  const Vec3 way = motion ? Vec3(motion->ValueAt(toSeconds) - motion->ValueAt(fromSeconds)) : Vec3();
  return {AngleAxis(-headingAt(fromSeconds), kUp) * way, headingAt(toSeconds) - headingAt(fromSeconds)};
}

}  // namespace engine
