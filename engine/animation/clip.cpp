/*
 * Reads clips from content and checks them against the objects they are to move. Clip::Read builds
 * a clip without any scene, and VerifyOn later looks for its targets and event receivers under a
 * given root. ClipSet gathers clips under unique names, whether they are given by path or written
 * in place.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/animation/clip_timing.h"
#include "engine/asset/fields.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

const ResourceKind kRegistered = ResourceKind::Of<Clip>();

ClipEvent ReadEvent(const Data& data, float length) {
  const std::vector<Data>& parts = data.Items();
  if (parts.size() < 2 || parts.size() > 3) data.Fail("an event is [time, method] or [time, method, argument]");
  // With a length of 1, a time of 1.2 fails here. A time not written as a number skips this test
  // and is held to the length below.
  if (parts[0].IsNumber() && parts[0].Float() > length) data.Fail("this event comes after the clip's end");
  ClipEvent event{std::min(Track::ReadTime(parts[0]), length), parts[1].Text()};
  if (parts.size() == 3) event.argument = parts[2].Text();
  // "Step?" becomes the optional method "Step"; the mark must go, since receivers are looked up by
  // the bare name.
  event.optional = event.method.ends_with('?');
  if (event.optional) event.method.pop_back();
  return event;
}

void VerifyChannel(const Channel& channel, SceneObject& root) {
  const Ref<SceneObject> target = channel.FindTarget(root);
  if (!target) return;
  const Property property = channel.Bind(*target);
  // Not every property has a check for its values; for the others, binding to the target is the
  // whole test.
  if (!property.check) return;
  for (const Data& source : channel.layers.back().track.Sources()) property.check(source);
}

}  // namespace

std::shared_ptr<Clip> Clip::Read(const Data& document) {
  auto clip = std::make_shared<Clip>();
  auto tracks = std::make_shared<ClipTracks>();
  // The length must be known before the events are read, because ReadEvent measures them against
  // it.
  clip->length = tracks->Read(document);
  clip->tracks = std::move(tracks);
  clip->where = document.Where();
  ReadInto(clip->name, document["name"]);
  ReadInto(clip->wrap, document["wrap"]);
  for (const Data& event : document["events"].Items()) clip->AddEvent(ReadEvent(event, clip->length));
  return clip;
}

void Clip::AddEvent(ClipEvent event) {
  // Goes behind events of the same time, so that they keep the order in which they were added.
  const auto later = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
  events.insert(later, std::move(event));
}

void Clip::VerifyOn(SceneObject& root) const {
  for (const Channel& channel : tracks->channels) VerifyChannel(channel, root);
  for (const ClipEvent& event : events) {
    // Uses the same search as SendEvents, so what passes here finds its receiver in play as long
    // as the hierarchy stays the same.
    if (event.optional || ReceiverOf(event, root)) continue;
    throw ContentError(
        fmt::format("{}: no component at or above {} has registered a method '{}'", where, root.Path(), event.method));
  }
}

const ClipSet::Entry* ClipSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

void ClipSet::ReadFrom(const Data& data, const ReadContext&) {
  // The path "hero/run" is named "run", so a list that also holds "enemy/run" fails in Add as a
  // duplicate.
  if (data.IsScalar()) return Add(Split(data.Text(), '/').back(), data);
  for (const Data& clip : data.children) Add(data.IsList() ? Split(clip.Text(), '/').back() : clip.key, clip);
}

void ClipSet::Add(const std::string& name, const Data& clip) {
  if (Find(name)) clip.Fail(fmt::format("there is already a clip '{}'", name));
  const auto asset = Read<Asset<Clip>>(clip);
  // Only a clip written in place takes the entry's name; one given by path may be shared with
  // other users.
  if (!clip.IsScalar() && asset->name.empty()) asset->name = name;
  entries.push_back({name, asset});
}

}  // namespace engine
