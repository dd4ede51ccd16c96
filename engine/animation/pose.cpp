/*
 * Mixes moments of clips into slots, each standing for one property of one object, and writes the
 * results to the hierarchy. Bind turns a clip's channels into slot indices, Mix adds weighted
 * values to the slots' blends, and Write empties the blends and applies them. Between BeginLayer
 * and EndLayer the values gather in a separate blend, which Fold then lays over the first. Each
 * slot also keeps the value it last wrote, so that AdoptChanges, called after one Write and before
 * the next Mix, can tell outside changes from its own.
 */
#include "engine/animation/pose.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr int kAxisCount = 4;

// The tolerance is absolute up to a magnitude of 1 and relative beyond it: a component that was
// 200 may drift by 0.02 before it counts as changed.
glm::bvec4 Changed(Vec4 before, Vec4 now) {
  constexpr float kRounding = 1e-4f;
  return glm::greaterThan(glm::abs(now - before), kRounding * glm::max(glm::abs(before), Vec4(1)));
}

}  // namespace

// An index into `boundTracks` is also the index into `bindings`, so both must grow together. The
// pointer holds only until `bindings` grows.
Pose::Binding* Pose::Find(const ClipTracks& tracks) {
  const auto found = std::ranges::find(boundTracks, &tracks);
  return found == boundTracks.end() ? nullptr : &bindings[found - boundTracks.begin()];
}

void Pose::Bind(const Clip& clip) {
  const ClipTracks& tracks = clip.Tracks();
  // A channel whose object was missing does not count as lost, so it is looked for again only when
  // some other slot of the clip loses its holder.
  const auto isLost = [&](const Bound& bound) { return bound.slot != kMissing && !slots[bound.slot].holder; };
  if (const Binding* known = Find(tracks); known && std::ranges::none_of(known->channels, isLost)) return;
  // Sharing ownership of the tracks keeps the layer pointers stored below valid, and keeps the
  // address in `boundTracks` from being reused by other tracks.
  Binding made{tracks.shared_from_this()};
  for (const Channel& channel : tracks.channels) {
    int slot = kMissing;
    Guarded(&root, [&] { slot = SlotFor(channel); });
    made.channels.push_back(
        {channel.layers.data(), static_cast<std::uint32_t>(channel.layers.size()), channel.Axes(), slot});
  }
  // Looked for again: binding a property may run code that binds clips here too.
  if (Binding* found = Find(tracks)) {
    *found = std::move(made);
  } else {
    boundTracks.push_back(&tracks);
    bindings.push_back(std::move(made));
  }
}

// Clips that move the same property share a slot, which is what lets them blend. A slot whose
// holder has died is passed over but stays in the list, because bindings refer to slots by index.
int Pose::SlotFor(const Channel& channel) {
  const Ref<SceneObject> target = channel.FindTarget(root);
  if (!target) return kMissing;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    if (slot.far->object == target && slot.far->name == channel.property && slot.holder) return static_cast<int>(i);
  }
  const Property property = channel.Bind(*target);
  // An assigned field has no `get`, and calling an empty function would throw.
  const Vec4 rest = property.get ? property.Get() : Vec4();
  const PropertyKind kind = channel.property.kind;
  // The root's own position and rotation do not count as a bone's, so they are put back once and
  // not on every frame.
  Slot& slot = slots.emplace_back(
      Slot{.kind = kind,
           .isBone = (kind == PropertyKind::Position || kind == PropertyKind::Rotation) && target != &root,
           .steps = property.steps,
           .assigns = static_cast<bool>(property.assign),
           .transform = property.transform,
           .holder = property.holder,
           .far = std::make_unique<Far>(Far{.property = property, .object = target, .name = channel.property})});
  slot.Rest(rest);
  slot.written = rest;
  return static_cast<int>(slots.size() - 1);
}

// `Add` hands both `rest` and `restTurn` to the sampling of a rotation, so they must change
// together.
void Pose::Slot::Rest(Vec4 value) {
  rest = value;
  if (kind == PropertyKind::Rotation) restTurn = RestTurn(rest);
}

void Pose::AdoptChanges() {
  for (Slot& slot : slots) {
    // A field without `get` cannot be compared with what was written, so forgetting the source
    // makes the next `Write` assign it again.
    slot.far->assigned = nullptr;
    if (!slot.holder || !slot.far->property.get) continue;
    const Vec4 now = slot.Get();
    glm::bvec4 changed = Changed(slot.written, now);
    // A rotation is adopted whole, since a mixture of old and new quaternion components would be
    // neither rotation.
    if (slot.kind == PropertyKind::Rotation) changed = glm::bvec4(glm::any(changed));
    // Other kinds are adopted axis by axis: with rest (0, 0), written (5, 0) and now (5, 3), rest
    // becomes (0, 3) and the animated x is not taken for a rest value.
    slot.Rest(glm::mix(slot.rest, now, changed));
    slot.written = now;
  }
}

void Pose::Mix(const Clip& clip, float seconds, float weight) {
  if (weight <= 0) return;
  const Binding* binding = Find(clip.Tracks());
  if (!binding) {
    Bind(clip);
    binding = Find(clip.Tracks());
  }
  for (const Bound& bound : binding->channels) {
    if (bound.slot == kMissing) continue;
    // A slot whose holder has died still gathers its blend, which `Write` then drops.
    Slot& slot = slots[bound.slot];
    if (layering) {
      slot.Add(bound.Layers(), bound.axes, seconds, weight, slot.far->layer, slot.far->layerHeaviest);
    } else {
      slot.Add(bound.Layers(), bound.axes, seconds, weight, slot.blend, slot.heaviest);
    }
  }
}

void Pose::EndLayer() {
  layering = false;
  for (Slot& slot : slots) slot.Fold();
}

void Pose::Write(Others others) {
  // By index: activating an object runs its code, which may play more clips here.
  for (size_t i = 0; i < slots.size(); ++i) slots[i].Write(others);
}

void Pose::Slot::Add(Channel::Layers layers, unsigned axes, float seconds, float weight, Blend& into,
                     Heaviest& heaviestInto) {
  const bool isRotation = kind == PropertyKind::Rotation;
  Vec4 value = Channel::ValueAt(layers, seconds, rest, isRotation ? &restTurn : nullptr, steps);
  // A quaternion and its negative are the same rotation but would cancel out in a sum, so each
  // value is turned to the side of the blend so far, or of the rest value if it is the first.
  if (isRotation && glm::dot(value, into.weight > 0 ? into.sum : rest) < 0) value = -value;
  into.sum += value * weight;
  into.weight += weight;
  into.axes |= axes;
  // On equal weights the later clip wins.
  if (!steps || weight < heaviestInto.weight) return;
  heaviestInto.weight = weight;
  heaviestInto.value = value;
  if (assigns) heaviestInto.source = &layers.back().track.SourceAt(seconds);
}

void Pose::Slot::Fold() {
  Blend over = std::exchange(far->layer, {});
  Heaviest overHeaviest = std::exchange(far->layerHeaviest, {});
  if (over.weight <= 0) return;
  const float share = std::min(over.weight, 1.0f), kept = 1 - share;
  if (kind == PropertyKind::Rotation && glm::dot(over.sum, blend.weight > 0 ? blend.sum : rest) < 0) {
    over.sum = -over.sum;
    overHeaviest.value = -overHeaviest.value;
  }
  // A layer of weight 0.25 and value 20 over a full blend of 10 gives 10 * 0.75 + 5 = 12.5, at a
  // weight of 1.
  blend.sum = blend.sum * kept + over.sum;
  blend.weight = blend.weight * kept + share;
  blend.axes |= over.axes;
  if (!steps) return;
  // The lower clip counts only by what the layer leaves of it: under a layer clip of weight 0.6 a
  // full one shrinks to 0.4 and loses, under one of 0.4 it keeps 0.6 and stays.
  heaviest.weight *= kept;
  if (overHeaviest.weight >= heaviest.weight) heaviest = overHeaviest;
}

// Once a property's `assign` or `set` has run, the slot may have moved: only what is far is used after it.
void Pose::Slot::Write(Others others) {
  // Nothing was mixed in, and there is nothing to put back.
  if (blend.weight == 0 && !movedAxes && !(assigns && far->assigned)) return;
  // Emptied before any return or setter, so that the next mix starts from nothing even if the
  // holder is gone.
  const Blend mixed = std::exchange(blend, {});
  const Heaviest chosen = steps ? std::exchange(heaviest, {}) : Heaviest();
  if (!holder) return;
  if (assigns) {
    Far& cold = *far;
    // Assigns only when the source changes. When no clip supplies one, the field keeps its last
    // value, as there is no rest value to put back.
    if (std::exchange(cold.assigned, chosen.source) != chosen.source && cold.assigned) {
      cold.property.assign(*cold.assigned);
    }
    return;
  }
  const unsigned axes = others == Others::Rest ? mixed.axes | movedAxes : mixed.axes;
  // Anything but a bone is put back once, when its clips stop moving it, and is then left to the game's code.
  movedAxes = isBone ? axes : mixed.axes;
  if (!axes) return;
  // A clip of weight 0.7 and value 10 over a rest of 2 gives 7 + 2 * 0.3 = 7.6. With no clip left
  // the whole weight falls to rest, which is how a property is put back.
  const float leftOver = std::max(1 - mixed.weight, 0.0f);
  if (!steps) return Set(mixed.sum + rest * leftOver, axes);
  // A stepping value cannot be blended, so a heaviest clip of 0.4 loses to rest when 0.6 is left
  // over.
  Set(chosen.weight >= leftOver ? chosen.value : rest, axes);
}

void Pose::Slot::Set(Vec4 value, unsigned axes) {
  constexpr unsigned kAllAxes = (1 << kAxisCount) - 1;
  const Vec4 present = Get();
  Vec4 wanted = present;
  if (axes == kAllAxes) {
    wanted = written = value;
  } else {
    for (int axis = 0; axis < kAxisCount; ++axis) {
      if (axes >> axis & 1) wanted[axis] = written[axis] = value[axis];
    }
  }
  // Skipping an equal value spares the object a setter call, which may run its code.
  if (wanted == present) {
    if (kind == PropertyKind::Rotation) written = present;
    return;
  }
  if (!transform) return far->property.Set(wanted);
  SetOwn(*transform, kind, wanted);
  // Setting normalizes the quaternion, so the result is read back; otherwise `AdoptChanges` could
  // take the difference for an outside change.
  if (kind == PropertyKind::Rotation) written = GetOwn(*transform, kind);
}

}  // namespace engine
