#include "engine/animation/pose.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr int kAxisCount = 4;

glm::bvec4 Changed(Vec4 before, Vec4 now) {
  constexpr float kRounding = 1e-4f;
  return glm::greaterThan(glm::abs(now - before), kRounding * glm::max(glm::abs(before), Vec4(1)));
}

}  // namespace

Pose::Binding* Pose::Find(const ClipTracks& tracks) {
  const auto found = std::ranges::find(bindings, &tracks, &decltype(bindings)::value_type::first);
  return found == bindings.end() ? nullptr : found->second.get();
}

void Pose::Bind(const Clip& clip) {
  Binding* found = Find(clip.Tracks());
  if (!found) found = bindings.emplace_back(&clip.Tracks(), std::make_unique<Binding>()).second.get();
  Binding& binding = *found;
  const auto isLost = [](const Bound& bound) { return bound.slot && !bound.slot->property.holder; };
  if (binding.tracks && std::ranges::none_of(binding.channels, isLost)) return;
  binding = {clip.Tracks().shared_from_this()};
  for (const Channel& channel : binding.tracks->channels) {
    Slot* slot = nullptr;
    Guarded(&root, [&] { slot = SlotFor(channel); });
    binding.channels.push_back({&channel, slot, channel.Axes()});
  }
}

Pose::Slot* Pose::SlotFor(const Channel& channel) {
  const Ref<SceneObject> target = channel.FindTarget(root);
  if (!target) return nullptr;
  for (const auto& slot : slots) {
    if (slot->object == target && slot->name == channel.property && slot->property.holder) return slot.get();
  }
  const Property property = channel.Bind(*target);
  const Vec4 rest = property.get ? property.Get() : Vec4();
  const PropertyKind kind = channel.property.kind;
  const bool isBone = (kind == PropertyKind::Position || kind == PropertyKind::Rotation) && target != &root;
  return slots
      .emplace_back(std::make_unique<Slot>(Slot{.rest = rest,
                                                .written = rest,
                                                .kind = kind,
                                                .isBone = isBone,
                                                .property = property,
                                                .object = target,
                                                .name = channel.property}))
      .get();
}

void Pose::AdoptChanges() {
  for (const auto& held : slots) {
    Slot& slot = *held;
    slot.assigned = nullptr;
    if (!slot.property.holder || !slot.property.get) continue;
    const Vec4 now = slot.property.Get();
    glm::bvec4 changed = Changed(slot.written, now);
    if (slot.kind == PropertyKind::Rotation) changed = glm::bvec4(glm::any(changed));
    slot.rest = glm::mix(slot.rest, now, changed);
    slot.restTurn.reset();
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
  for (const auto& [channel, slot, axes] : binding->channels) {
    if (slot) slot->Add(*channel, axes, seconds, weight, layering ? slot->layer : slot->blend);
  }
}

void Pose::EndLayer() {
  layering = false;
  for (const auto& slot : slots) slot->Fold();
}

void Pose::Write(Others others) {
  // By index: activating an object runs its code, which may play more clips here.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->Write(others);
}

void Pose::Slot::Add(const Channel& channel, unsigned axes, float seconds, float weight, Blend& into) {
  if (!restTurn && kind == PropertyKind::Rotation) restTurn.emplace(rest);
  Vec4 value = channel.ValueAt(seconds, rest, restTurn ? &*restTurn : nullptr, property.steps);
  if (kind == PropertyKind::Rotation && glm::dot(value, into.weight > 0 ? into.sum : rest) < 0) value = -value;
  into.sum += value * weight;
  into.weight += weight;
  into.axes |= axes;
  if (weight < into.heaviest) return;
  into.heaviest = weight;
  into.heaviestValue = value;
  if (property.assign) into.heaviestSource = &channel.layers.back().track.SourceAt(seconds);
}

void Pose::Slot::Fold() {
  Blend over = std::exchange(layer, {});
  if (over.weight <= 0) return;
  const float share = std::min(over.weight, 1.0f), kept = 1 - share;
  if (kind == PropertyKind::Rotation && glm::dot(over.sum, blend.weight > 0 ? blend.sum : rest) < 0) {
    over.sum = -over.sum;
    over.heaviestValue = -over.heaviestValue;
  }
  blend.sum = blend.sum * kept + over.sum;
  blend.weight = blend.weight * kept + share;
  blend.axes |= over.axes;
  blend.heaviest *= kept;
  if (over.heaviest < blend.heaviest) return;
  blend.heaviest = over.heaviest;
  blend.heaviestValue = over.heaviestValue;
  blend.heaviestSource = over.heaviestSource;
}

void Pose::Slot::Write(Others others) {
  // Nothing was mixed in, and there is nothing to put back.
  if (blend.weight == 0 && !movedAxes && !assigned) return;
  const Blend mixed = std::exchange(blend, {});
  if (!property.holder) return;
  if (property.assign) {
    if (std::exchange(assigned, mixed.heaviestSource) != mixed.heaviestSource && assigned) property.assign(*assigned);
    return;
  }
  const unsigned axes = others == Others::Rest ? mixed.axes | movedAxes : mixed.axes;
  // Anything but a bone is put back once, when its clips stop moving it, and is then left to the game's code.
  movedAxes = isBone ? axes : mixed.axes;
  if (!axes) return;
  const float leftOver = std::max(1 - mixed.weight, 0.0f);
  if (!property.steps) return Set(mixed.sum + rest * leftOver, axes);
  Set(mixed.heaviest >= leftOver ? mixed.heaviestValue : rest, axes);
}

void Pose::Slot::Set(Vec4 value, unsigned axes) {
  constexpr unsigned kAllAxes = (1 << kAxisCount) - 1;
  const Vec4 present = property.Get();
  Vec4 wanted = present;
  if (axes == kAllAxes) {
    wanted = written = value;
  } else {
    for (int axis = 0; axis < kAxisCount; ++axis) {
      if (axes >> axis & 1) wanted[axis] = written[axis] = value[axis];
    }
  }
  if (wanted == present) {
    if (kind == PropertyKind::Rotation) written = present;
    return;
  }
  property.Set(wanted);
  if (kind == PropertyKind::Rotation) written = property.Get();
}

}  // namespace engine
