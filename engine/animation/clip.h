#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/lifetime.h"

namespace engine {

class SceneObject;
struct ClipTracks;
struct ReadContext;

/// What a clip does at its end. `Once` stops and leaves the last frame showing; `Hold` goes on playing that frame.
enum class Wrap { Once, Loop, PingPong, Hold };

/// A call of a registered method, on the nearest object at or above the player that has it.
struct ClipEvent {
  float time = 0;
  std::string method;
  /// A text or a number; it is converted to the method's parameter.
  std::string argument;
  /// Whether nobody need be listening.
  bool optional = false;
};

/// Keyframes for an object and its descendants; content/README.md gives the form. Shared by all who play it.
class Clip : public Resource {
 public:
  static constexpr std::string_view kKind = "clip";
  static std::shared_ptr<Clip> Read(const Data& document);

  /// In seconds.
  float Length() const { return length; }
  Wrap DefaultWrap() const { return wrap; }

  /// By rising time.
  const std::vector<ClipEvent>& Events() const { return events; }
  void AddEvent(ClipEvent event);
  void ClearEvents() { events.clear(); }

  /// Throws `ContentError` when a child, field or event method that the clip needs is missing under `root`.
  void VerifyOn(SceneObject& root) const;

  const ClipTracks& Tracks() const { return *tracks; }

 private:
  float length = 0;
  Wrap wrap = Wrap::Once;
  std::vector<ClipEvent> events;
  std::shared_ptr<const ClipTracks> tracks;
  /// The file and line.
  std::string where;
};

/// Clips by name. In content: a map from names to clips, or a list of paths, each named after its last step.
struct ClipSet {
  struct Entry {
    std::string name;
    Asset<Clip> clip;
  };

  /// Null when there is none.
  const Entry* Find(std::string_view name) const;
  void ReadFrom(const Data& data, const ReadContext& context);
  /// Adds a clip given by its path or written in place.
  void Add(const std::string& name, const Data& clip);

  std::vector<Entry> entries;
};

}  // namespace engine
