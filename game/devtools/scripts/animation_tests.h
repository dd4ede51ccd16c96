#pragma once

#include <string>
#include <vector>

#include "engine/debug/debug_widgets.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ClipPlayer;
}  // namespace engine

/// Drives the parameters of a creature's state machine from buttons, one state at a time.
class AnimatorControllerTest : public engine::Component {
 public:
  enum class AniState { None = 0, Normal = 1, Alert = 2, Captured = 3, Move = 4, Attack = 5, Hit = 6, Death = 7 };
  enum class ChildState { None = 0, idle01 = 1, idle02 = 2 };
  /// Long enough for the machine to leave its state before it is sent to the next.
  static constexpr float kResetSeconds = 0.03f;

  void SetValue(float speed, AniState aniState, ChildState child);
  void SaveValue();

  void ResetF() { Write(-1, AniState::None, ChildState::None); }
  void Walk() { Write(0.0001f, AniState::None, ChildState::None); }
  void Run() { Write(1, AniState::None, ChildState::None); }
  void Normal01() { Write(-1, AniState::Normal, ChildState::idle01); }
  void Normal02() { ResetZhiXing(AniState::Normal); }
  void Alert01() { Write(-1, AniState::Alert, ChildState::idle01); }
  void Alert02() { ResetZhiXing(AniState::Alert); }
  void Captured01() { Write(-1, AniState::Captured, ChildState::idle01); }
  void Captured02() { ResetZhiXing(AniState::Captured); }
  void Attack01() { Write(-1, AniState::Attack, ChildState::idle01); }
  void Attack02() { Write(-1, AniState::Attack, ChildState::idle02); }
  void Hit() { Write(-1, AniState::Hit, ChildState::None); }
  void Death01() { Write(-1, AniState::Death, ChildState::idle01); }
  void Death02() { Write(-1, AniState::Death, ChildState::idle02); }

  engine::Ref<engine::Animator> animator;
  float moveSpeed = 0;
  float hitHorizontal = 0;
  float hitVertical = 0;
  AniState state = AniState::None;
  ChildState childState = ChildState::None;

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(AnimatorControllerTest, animator, moveSpeed, hitHorizontal, hitVertical, state, childState);

  void Write(float speed, AniState aniState, ChildState child);
  /// Resets the machine, then sends it to the state's second idle a moment later.
  void ResetZhiXing(AniState aniState);
};

/// Fires the left and the right hand in turn, over and over: each hand has a layer of its own in the machine, which
/// overrides the arm over whatever the body plays.
class testGirl : public engine::Component {
 public:
  static constexpr float step = 0.1f;
  static constexpr float kReloadDelay = 1.1f;
  static constexpr int kLeftHandLayer = 1, kRightHandLayer = 2;

  void ShowReload();

  engine::Ref<engine::Animator> mainAnim;

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(testGirl, mainAnim);

  engine::Routine PlayAfter(float seconds, std::string state, int layer);

  float animDeltatime = 0;
};

/// Plays the clips of its own player and of a bow's, one after another or side by side.
class AnimationTest : public engine::Component, public engine::DebugDrawn {
 public:
  void PlayNext();
  void PlayNextBow();
  void PlayAll();
  void OnDebugDraw() override;

  const std::vector<std::string>& OwnClips() const { return anim_names; }

  engine::Ref<engine::ClipPlayer> bow_anim;

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(AnimationTest, bow_anim);

  engine::Ref<engine::ClipPlayer> anim;
  std::vector<std::string> anim_names, bowanim_names;
  int mIndex = 0, mBowIndex = 0, mAllIndex = 0;
};
