/*
 * Holds three independent test components for animation. AnimatorControllerTest keeps values in
 * its fields and copies them into the animator's parameters, with Write doing both steps. testGirl
 * repeats a short cycle from OnFrame through delayed routines. AnimationTest gathers clip names at
 * the first frame and steps through them by index when a button is pressed.
 */
#include "game/devtools/scripts/animation_tests.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/core/game.h"

ENGINE_REGISTER(AnimatorControllerTest, SaveValue, ResetF, Walk, Run, Normal01, Normal02, Alert01, Alert02, Captured01,
                Captured02, Attack01, Attack02, Hit, Death01, Death02);
ENGINE_REGISTER(testGirl, ShowReload);
ENGINE_REGISTER(AnimationTest, PlayNext, PlayNextBow, PlayAll);

namespace {

// Content names components by a capital letter; this one it knows by its own name.
const engine::ComponentShorthand kGirlKey("testGirl", "testGirl");

}  // namespace

void AnimatorControllerTest::OnFirstFrame() {
  if (!animator) throw std::runtime_error("没有设置animator");
  SaveValue();
}

void AnimatorControllerTest::SetValue(float speed, AniState aniState, ChildState child) {
  moveSpeed = speed;
  state = aniState;
  childState = child;
}

// Sends the fields as they stand, so values edited directly reach the animator when this is called
// again.
void AnimatorControllerTest::SaveValue() {
  animator->SetFloat("MoveSpeed", moveSpeed);
  animator->SetFloat("HitHorizontal", hitHorizontal);
  animator->SetFloat("HitVertical", hitVertical);
  animator->SetInt("State", static_cast<int>(state));
  animator->SetInt("ChildState", static_cast<int>(childState));
}

void AnimatorControllerTest::Write(float speed, AniState aniState, ChildState child) {
  SetValue(speed, aniState, child);
  SaveValue();
}

void AnimatorControllerTest::ResetZhiXing(AniState aniState) {
  // The machine gets None first, and the wanted state with idle02 follows 0.03 s later; until then
  // the fields hold None too.
  ResetF();
  corvane::Game::DelayedCall(this, [this, aniState] { Write(-1, aniState, ChildState::idle02); }, kResetSeconds);
}

void testGirl::OnFrame() {
  animDeltatime += engine::Time::Delta();
  if (animDeltatime <= 3 * step) return;
  animDeltatime = 0;
  // The hands fire 0.1 and 0.2 s after this frame, inside the 0.3 s that must pass before the next
  // round starts.
  Start(PlayAfter(step, "leftFire", kLeftHandLayer));
  Start(PlayAfter(2 * step, "rightFire", kRightHandLayer));
}

// The state is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
engine::Routine testGirl::PlayAfter(float seconds, std::string state, int layer) {
  co_await engine::Seconds(seconds);
  mainAnim->PlayInLayer(layer, state);
}

void testGirl::ShowReload() { Start(PlayAfter(kReloadDelay, "reload", 0)); }

void AnimationTest::OnFirstFrame() {
  anim = Get<engine::ClipPlayer>();
  const auto collect = [](engine::ClipPlayer* player, std::vector<std::string>& names) {
    // A missing player leaves its list empty, and the play methods check the list before they
    // touch the player or divide by its size.
    if (!player) return;
    for (engine::Playback& playback : player->Playbacks()) {
      playback.wrap = engine::Wrap::Loop;
      names.push_back(playback.name);
    }
  };
  collect(anim.Get(), anim_names);
  collect(bow_anim.Get(), bowanim_names);
}

void AnimationTest::PlayNext() {
  if (anim_names.empty()) return;
  anim->Play(anim_names[mIndex]);
  mIndex = (mIndex + 1) % static_cast<int>(anim_names.size());
}

void AnimationTest::PlayNextBow() {
  if (bowanim_names.empty()) return;
  bow_anim->Play(bowanim_names[mBowIndex]);
  mBowIndex = (mBowIndex + 1) % static_cast<int>(bowanim_names.size());
}

void AnimationTest::PlayAll() {
  if (anim_names.empty()) return;
  anim->Play(anim_names[mAllIndex]);
  // With 5 own clips and 3 of the bow, indices 3 and 4 play the own clip alone.
  if (mAllIndex < static_cast<int>(bowanim_names.size())) bow_anim->Play(bowanim_names[mAllIndex]);
  mAllIndex = (mAllIndex + 1) % static_cast<int>(anim_names.size());
}

void AnimationTest::OnDebugDraw() {
  using engine::DebugWidgets::Button;
  if (Button({0, 0, 100, 100}, "Play Animation")) PlayNext();
  if (Button({100, 0, 100, 100}, "Bow Animation")) PlayNextBow();
  if (Button({200, 0, 200, 200}, "Play All")) PlayAll();
}
