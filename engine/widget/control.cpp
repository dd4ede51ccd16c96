/*
 * Tracks how far a control is pressed in and plays its sound. Pointer events go through SetHeld,
 * which stores a depth and a time; PressDepth works out the current depth from these whenever
 * DrawnScale asks, so nothing runs per frame.
 */
#include "engine/widget/control.h"

#include "engine/asset/resources.h"
#include "engine/audio/sound_source.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/graphic.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;
/// A control that is this large both ways is a backdrop, which does not shrink.
constexpr float kBackdropSize = 600;

void PlayDirectly(const std::string& sound) {
  static Ref<SoundSource> source;
  if (!source) {
    const Ref<SceneObject> object = SceneObject::Create("Control Sounds");
    object->KeepAcrossScenes();
    source = object->Add<SoundSource>();
  }
  source->PlayOnce(Resources::Require<Sound>(sound));
}

std::function<void(const std::string&)>& SoundPlayer() {
  static std::function<void(const std::string&)> player = PlayDirectly;
  return player;
}

}  // namespace

ENGINE_REGISTER(Control);

void Control::SetSoundPlayer(std::function<void(const std::string& sound)> player) {
  // An empty function brings back the direct player.
  SoundPlayer() = player ? std::move(player) : PlayDirectly;
}

bool Control::IsUsable() const {
  // Starts at the control's own object and goes up to the root; a disabled group is passed over.
  for (Ref<SceneObject> object = &Object(); object; object = object->Parent()) {
    const GroupAlpha* group = object->FindComponent<GroupAlpha>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

float Control::DrawnScale() const {
  const float depth = PressDepth();
  // The smaller side decides, so a strip of 640 by 100 still shrinks.
  if (depth == 0 || std::min(Area().width, Area().height) >= kBackdropSize) return 1;
  return Lerp(1, pressScale, depth);
}

void Control::OnPointerDown(const PointerEvent& event) { SetHeld(IsUsable()); }

void Control::OnPointerUp(const PointerEvent& event) {
  // Even the quickest tap is seen to press it all the way in.
  if (held) depthAtChange = 1;
  // `held` is still true here, so PressDepth clamps to 1 and the release starts from full depth.
  SetHeld(false);
}

void Control::Verify() {
  if (!sound.empty() && !Resources::Exists(Sound::kKind, sound)) throw ContentError("unknown sound \"" + sound + "\"");
}

void Control::PlaySound() const {
  if (!sound.empty()) Guarded(this, [this] { SoundPlayer()(sound); });
}

void Control::OnDisable() {
  held = false;
  depthAtChange = 0;
}

float Control::PressDepth() const {
  const auto elapsed = static_cast<float>(Time::Real() - changedAt);
  // Released at depth 1, it stands at 1 - 0.05 / 0.1 = 0.5 after 0.05 seconds.
  return Clamp01(depthAtChange + (held ? elapsed / kPressSeconds : -elapsed / kReleaseSeconds));
}

void Control::SetHeld(bool value) {
  // Must come first, since PressDepth reads the old time and `held`; a change midway then goes on
  // without a jump.
  depthAtChange = PressDepth();
  changedAt = Time::Real();
  held = value;
}

}  // namespace engine
