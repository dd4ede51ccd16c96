/*
 * Keeps a table from message name to listeners for the life of the program, and calls the
 * listeners when a message is delivered. They are held by shared pointer, so a delivery can walk
 * its own copy of a list while handlers change the real one. A listener counts as ended once it is
 * flagged or its owner is gone. What a dead owner leaves behind is erased at the next add or
 * removal under that name.
 */
#include "engine/message/bus.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Listener {
  int id;
  int addedInFrame;
  bool owned;
  Ref<const Tracked> owner;
  const std::type_info& types;
  std::function<void(const void*)> receive;
  // Reaches a delivery already under way, whose copy of the list still holds this listener after
  // it was erased from the channel.
  bool removed = false;

  // An empty `owner` may also mean that there was none to begin with; `owned` tells that case from
  // an owner that has died.
  bool Ended() const { return removed || (owned && !owner); }
};

struct Channel {
  std::vector<std::shared_ptr<Listener>> listeners;
  bool permanent = false;

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    for (const auto& listener : listeners) listener->removed = matches(*listener);
    DropEnded();
  }
  void DropEnded() {
    std::erase_if(listeners, [](const auto& listener) { return listener->Ended(); });
  }
};

using ChannelMap = std::map<std::string, Channel, std::less<>>;

/// A scene's own objects begin to listen just before it reports itself loaded, so this frame's listeners stay.
void DropListenersOfOldScene(ChannelMap& channels) {
  for (auto& [name, channel] : channels) {
    if (channel.permanent) continue;
    // When the new scene is loaded in frame 50, a listener from frame 49 goes and one from frame
    // 50 stays.
    channel.RemoveIf([](const Listener& listener) { return listener.addedInFrame < Time::Frame(); });
  }
}

ChannelMap& Channels() {
  // Allocated and never deleted, so code that runs during static destruction can still use the
  // table.
  static ChannelMap& channels = *new ChannelMap;
  [[maybe_unused]] static const int cleanUp = Scenes::Loaded().Add(nullptr, [](const std::string&, SceneMode mode) {
    if (mode == SceneMode::Replace) DropListenersOfOldScene(channels);
  });
  return channels;
}

Channel* FindChannel(std::string_view name) {
  const auto found = Channels().find(name);
  return found == Channels().end() ? nullptr : &found->second;
}

}  // namespace

void Bus::MarkPermanent(std::string_view name) { Channels()[std::string(name)].permanent = true; }

int Bus::Add(std::string_view name, const Tracked* owner, const std::type_info& types, Receiver receiver) {
  static int lastId = 0;
  Channel& channel = Channels()[std::string(name)];
  channel.DropEnded();
  channel.listeners.push_back(std::make_shared<Listener>(
      Listener{++lastId, Time::Frame(), owner != nullptr, owner, types, std::move(receiver)}));
  return lastId;
}

void Bus::Remove(std::string_view name, const Tracked* owner) {
  if (Channel* channel = FindChannel(name)) {
    channel->RemoveIf([&](const Listener& listener) { return listener.owner == owner; });
  }
}

void Bus::RemoveById(std::string_view name, int id) {
  if (Channel* channel = FindChannel(name)) {
    channel->RemoveIf([&](const Listener& listener) { return listener.id == id; });
  }
}

bool Bus::HasListener(std::string_view name) {
  const Channel* channel = FindChannel(name);
  return channel && std::ranges::any_of(channel->listeners, [](const auto& listener) { return !listener->Ended(); });
}

int Bus::ListenerCount() {
  int count = 0;
  for (const auto& [name, channel] : Channels()) {
    count += static_cast<int>(
        std::ranges::count_if(channel.listeners, [](const auto& listener) { return !listener->Ended(); }));
  }
  return count;
}

void Bus::Deliver(std::string_view name, const std::type_info& types, const void* arguments) {
  const Channel* channel = FindChannel(name);
  if (!channel) return;
  // A listener added by a handler is not in this copy and first hears the next message.
  for (const auto snapshot = channel->listeners; const auto& listener : snapshot) {
    if (listener->Ended()) continue;
    // `receive` casts the bare pointer to the tuple type that it was made for, so the types must
    // be found equal before the call.
    if (listener->types != types) {
      LogError("Message \"{}\" carries {}, but {} expects {}", name, TypeName(types),
               listener->owner ? listener->owner->Describe() : "a listener", TypeName(listener->types));
      continue;
    }
    const Owner owner = listener->owner;
    Guarded(owner.Get(), [&] { listener->receive(arguments); });
  }
}

}  // namespace engine
