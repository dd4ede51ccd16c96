/*
 * Drives Animator through state machines written as text, and checks the poses it writes and the
 * order of what it reports. The fixture defines Test/Gun and a set that overrides one of its
 * clips, then spawns an object whose child Arm the clips move. The ear types append to one shared
 * list, which TakeHeard empties, so an expectation covers only what happened since the list was
 * last taken. Advance steps one animator by an exact time, where RunFrames and RunSeconds run
 * whole frames.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/state_behaviour.h"
#include "engine/asset/resources.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Holds "+" and "-" for states entered and left, "in" and "out" for a sub-machine, "mark" for a
// pass and digits for clip events. Keeping them in one list makes the order between the kinds
// testable.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

struct StateEar : StateBehaviour {
  void OnStateEnter(Animator&, const StateInfo& state) override { heard.push_back("+" + state.name); }
  void OnStateExit(Animator&, const StateInfo& state) override { heard.push_back("-" + state.name); }
};
ENGINE_REGISTER_BEHAVIOUR(StateEar);

struct MachineEar : StateBehaviour {
  void OnMachineEnter(Animator&) override { heard.push_back("in"); }
  void OnMachineExit(Animator&) override { heard.push_back("out"); }
};
ENGINE_REGISTER_BEHAVIOUR(MachineEar);

/// Speaks once in each pass, when it sees a time past its mark.
struct PassEar : StateBehaviour {
  ENGINE_RECORD(mark);
  void OnStateUpdate(Animator&, const StateInfo& state) override {
    // Repeat leaves the fraction of the current pass, so wasPast falls back to false when a new
    // pass begins, and that arms the next report. A pass that is never seen at or beyond the mark
    // reports nothing.
    const bool past = Repeat(state.normalizedTime, 1) >= mark;
    if (past && !wasPast) heard.push_back("mark");
    wasPast = past;
  }

  float mark = 0;
  bool wasPast = false;
};
ENGINE_REGISTER_BEHAVIOUR(PassEar);

struct MachineEventEar : Component {
  void Hear(int number) { heard.push_back(std::to_string(number)); }
  ENGINE_COMPONENT(MachineEventEar);
};
ENGINE_REGISTER(MachineEventEar, Hear);

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    // A bare number after a target is the point of the clip at which the state is left, and `back:
    // 0` is the way out when it runs backwards to its start. Raise gives no length, so its last
    // key makes it one second long. Aim and Dead lead nowhere by themselves, which lets tests park
    // the animator there.
    Resources::Define(R"(
path: Test/Gun
kind: machine
parameters: {State: int, Pace: 1.0, X: float, Y: float, Show: trigger}
clips:
  Raise: {/Arm: {+at.y: [[0, 0], [1, 10]]}}
  Fill: {length: 0.1, wrap: loop}
  Walk: {length: 1, wrap: loop, motion: [0, 0, 1], /Arm: {at.x: 2}}
  Run: {length: 1, wrap: loop, motion: [0, 0, 3], /Arm: {at.x: 6}}
StateEar: {}
any: {Dead: {when: State == 7, fade: 0.5}}
states:
  Idle: {to: {Raise: {when: State == 1, fade: 0.25}, Busy: State > 1 and State < 4, Show: Show}}
  Show: {to: {Idle: 1}}
  Raise: {speed: Pace, to: {Aim: 1, Idle: {back: 0}}}
  Aim: {}
  Busy:
    MachineEar: {}
    entry: {Fill: State == 3}
    to: {Idle: {when: State == 0, exit: 1}}
    states: {Wait: {}, Fill: {PassEar: {mark: 0.99}}}
  Move: {blend: X, clips: [[0, Walk], [1, Run]]}
  Hit: {blend: [X, Y], clips: [[[-1, 0], Walk], [[1, 0], Run], [[0, 1], Raise]]}
  Dead: {}
---
path: Test/OtherGun
kind: machine
base: Test/Gun
clips: {Raise: {name: Lower, /Arm: {+at.y: [[0, 0], [2, -10]]}}}
)");
    // The arm rests at height 1, not 0, so that an offset such as +at.y can be told from an
    // absolute position. The first frame's "+Idle" is taken here, which is why later expectations
    // begin with "-Idle".
    object = SpawnFromText("{animator: Test/Gun, MachineEventEar: {}, /Arm: {at: [0, 1, 0]}}");
    animator = object->Get<Animator>();
    RunFrames();
    ASSERT_THAT(TakeHeard(), ElementsAre("+Idle"));
  }

  // Tests may share a process, and an animator left behind would go on reporting its states into the next test.
  void TearDown() override {
    if (object) object->DestroyNow();
    // Cleared after the destruction, so that anything reported during it would go too.
    heard.clear();
  }

  Vec3 Arm() const { return object->Child("Arm")->LocalPosition(); }

  Ref<SceneObject> object;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, LeavesBeforeEnteringAndReportsBothStatesOfAFade) {
  animator->SetInt("State", 1);
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "+Raise"));
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_TRUE(animator->NextState().Is("Base Layer.Raise"));
  EXPECT_TRUE(animator->IsInTransition("Idle -> Raise"));
  animator->Advance(0.125f);
  // After 0.125 of the 0.25 seconds the fade is half done. Raise alone would lift the arm by 1.25
  // at that time, so half of this is added to the rest height.
  EXPECT_NEAR(Arm().y, 1 + 1.25f / 2, 1e-4);

  animator->Advance(2);
  EXPECT_TRUE(animator->IsIn("Raise")) << "even a state that ended within its fade is seen for a frame";
  EXPECT_FALSE(animator->IsInTransition());
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("-Raise", "+Aim"));
  // Aim has no clip that moves the arm, so it returns to its rest height.
  EXPECT_FLOAT_EQ(Arm().y, 1);
}

TEST_F(AnimatorTest, RunsBackwardsOnANegativeSpeed) {
  animator->Play("Raise", 0.5f);
  animator->SetFloat("Pace", -2);
  animator->Advance(0.125f);
  // Half a clip less 0.125 seconds at twice the speed leaves 0.25, where the offset is 2.5 above
  // the rest height 1. Another 0.125 seconds reach the start, so the 0.2 below are enough to take
  // the way back to Idle.
  EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(Arm().y, 3.5f);
  RunSeconds(0.2f);
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "+Raise", "-Raise", "+Idle"));
}

TEST_F(AnimatorTest, FiresAnEventAddedAtRunTimeOnceInEachDirection) {
  // The text "9" reaches Hear as the number 9. Playing runs from 0 to 0.75 and back to 0.25, so it
  // crosses the event at 0.5 twice and touches neither end, where a change of state would add to
  // the list.
  animator->Machine()->FindClip("Raise")->AddEvent({0.5f, "Hear", "9"});
  animator->Play("Raise");
  RunSeconds(0.75f);
  animator->SetFloat("Pace", -1);
  RunSeconds(0.5f);
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "+Raise", "9", "9"));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsThenSpent) {
  animator->Play("Aim");
  animator->SetTrigger("Show");
  RunFrames(3);
  // Aim has no transition that uses the trigger, so it is still set after three frames.
  EXPECT_TRUE(animator->GetBool("Show"));
  animator->Play("Idle");
  // Long enough for Show to end and return to Idle. A trigger that had not been spent would send
  // the animator into Show a second time.
  RunSeconds(3);
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "+Aim", "-Aim", "+Idle", "-Idle", "+Show", "-Show", "+Idle"));
}

TEST_F(AnimatorTest, ALoopInASubMachineShowsTheEndOfEveryPassAndLeavesAtOne) {
  animator->SetInt("State", 3);
  RunFrames();
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "in", "+Fill"));
  EXPECT_TRUE(animator->IsIn("Busy.Fill"));
  // "ill" is the tail of "Fill": names have to match whole parts of the path, not just its last
  // letters.
  EXPECT_FALSE(animator->IsIn("ill"));
  // Fill lasts 0.1 seconds, so this step alone crosses two ends, at 0.1 and 0.2. PassEar's mark of
  // 0.99 is heard only if the animator shows the behaviour each end instead of just the time at
  // which the step lands.
  animator->Advance(0.23f);
  animator->SetInt("State", 0);
  animator->Advance(0.05f);
  EXPECT_THAT(TakeHeard(), ElementsAre("mark", "mark"));
  // The condition already held in the step before, but the exit time of 1 makes the loop finish
  // its third pass, at 0.3 seconds, before it leaves. The inner state is left before its machine.
  animator->Advance(0.05f);
  EXPECT_THAT(TakeHeard(), ElementsAre("mark", "-Fill", "out", "+Idle"));
}

TEST_F(AnimatorTest, AnyStateInterruptsAFadeAndDoesNotRestartItself) {
  animator->SetInt("State", 1);
  RunFrames(2);
  animator->SetInt("State", 7);
  RunFrames();
  EXPECT_TRUE(animator->IsInTransition("AnyState -> Dead"));
  RunSeconds(2);
  // Idle was reported as left when the first fade began, so the interruption reports only Raise.
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "+Raise", "-Raise", "+Dead"));
  // State is still 7 all this time, so a restart would have set the time back. The value also
  // shows that a state without a clip counts one second as a pass.
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 2, 1e-3);
}

TEST_F(AnimatorTest, ACrossFadeAskedForOnEveryFrameStillEnds) {
  for (int i = 0; i < 20; ++i) {
    // Neither a call during the fade nor one after it may begin again, or the fade would never end
    // or "+Aim" would be heard twice.
    animator->CrossFade("Aim", 0.25f);
    RunFrames();
  }
  EXPECT_TRUE(animator->IsIn("Aim"));
  EXPECT_THAT(TakeHeard(), ElementsAre("-Idle", "+Aim"));
}

TEST_F(AnimatorTest, BlendsPosesAndRootMotion) {
  // Turned by 90 degrees, the clips' forward motion along z moves the object along world x.
  object->SetLocalEuler({0, 90, 0});
  animator->SetFloat("X", 0.25f);
  animator->Play("Move");
  RunSeconds(2);
  // A quarter of the way from Walk to Run puts the arm at 2 + 0.25 * 4 = 3. The motion is 1 + 0.25
  // * 2 = 1.5 a second, which also makes 3 after two seconds.
  EXPECT_FLOAT_EQ(Arm().x, 3);
  EXPECT_NEAR(object->Position().x, 3, 1e-3);

  animator->Play("Hit");
  // Y stays 0, so the first two values sit exactly on the points of Walk and Run. The third lies
  // beyond Run's point and must not extrapolate.
  for (const auto [x, armX] : {std::pair{-1.0f, 2.0f}, {1.0f, 6.0f}, {5.0f, 6.0f}}) {
    animator->SetFloat("X", x);
    RunFrames();
    EXPECT_FLOAT_EQ(Arm().x, armX) << x;
  }
}

TEST_F(AnimatorTest, AnOverrideSetPlaysItsOwnClipFromTheSameRestPose) {
  animator->Play("Raise", 0.5f);
  RunFrames();
  animator->SetMachine(Resources::Require<StateMachine>("Test/OtherGun"));
  EXPECT_TRUE(animator->Machine()->FindClip("Lower"));
  animator->Play("Raise");
  animator->Advance(1);
  // Lower is half way through its two seconds, at an offset of -5 from the rest height 1. Had the
  // half-raised arm been taken as the new rest pose, the result would be higher.
  EXPECT_FLOAT_EQ(Arm().y, -4);
}

TEST_F(AnimatorTest, DisablingFreezesItAndDeactivatingStartsItAfresh) {
  animator->SetInt("State", 1);
  RunSeconds(0.5f);
  animator->SetEnabled(false);
  // Raise lasts one second and would have gone on to Aim in this time if the animator had kept
  // running.
  RunSeconds(2);
  animator->SetEnabled(true);
  EXPECT_TRUE(animator->IsIn("Raise"));
  object->SetActive(false);
  object->SetActive(true);
  RunFrames();
  EXPECT_TRUE(animator->IsIn("Idle"));
  EXPECT_FLOAT_EQ(Arm().y, 1);

  // Unknown names are reported as errors and not thrown, so both calls return.
  const ExpectedError state("no state 'Fly'"), parameter("no parameter 'Wings'");
  animator->Play("Fly");
  animator->SetInt("Wings", 2);
}

TEST(AnimatorLayers, ALayerOverridesWhatItsClipsMoveAndGivesItBackWhenItIsDone) {
  Resources::Define(R"(
path: Test/Hands
kind: machine
parameters: {Aim: bool}
clips:
  Sway: {length: 1, wrap: loop, /Left: {at.x: -1}, /Right: {at.x: 1}, /Body: {at.y: 2}}
  Kick: {length: 0.5, /Left: {at.x: [[0, -3], [0.5, -3]]}}
states:
  Sway: {}
layers:
  LeftHand:
    states:
      Empty: {to: {Kick: Aim}}
      Kick: {to: {Empty: {exit: 1, fade: 0.5}}}
  RightHand:
    states:
      Empty: {}
      Point: {clip: {/Right: {at.x: 5}}}
---
path: Test/OtherHands
kind: machine
base: Test/Hands
clips: {Kick: {name: BigKick, length: 0.5, /Left: {at.x: -9}}}
)");
  const auto object = SpawnFromText("{animator: Test/Hands, /Left: {}, /Right: {}, /Body: {}}");
  const auto animator = object->Get<Animator>();
  const auto x = [&](std::string_view child) { return object->Child(child)->LocalPosition().x; };
  RunFrames();
  // The machine's own states form layer 0, and the listed layers follow as 1 and 2.
  EXPECT_EQ(animator->LayerCount(), 3);
  EXPECT_EQ(x("Left"), -1);

  animator->PlayInLayer(2, "Point");
  animator->SetBool("Aim", true);
  RunFrames(2);
  EXPECT_TRUE(animator->CurrentState(1).Is("LeftHand.Kick")) << "the layers share the parameters";
  EXPECT_TRUE(animator->CurrentState(2).Is("RightHand.Point"));
  EXPECT_TRUE(animator->IsIn("Sway"));
  EXPECT_EQ(x("Left"), -3);
  EXPECT_EQ(x("Right"), 5);
  EXPECT_EQ(object->Child("Body")->LocalPosition().y, 2) << "what a layer leaves alone the first one moves";

  // Aim has to be off before Kick ends, or Empty would lead straight back to Kick.
  animator->SetBool("Aim", false);
  // The first step reaches Kick's end at 0.5 seconds and starts the fade; the second covers half
  // of it, which puts the hand midway between -3 and -1.
  animator->Advance(0.5f);
  animator->Advance(0.25f);
  EXPECT_NEAR(x("Left"), -2, 1e-4) << "half way through the fade back";
  RunSeconds(0.5f);
  EXPECT_EQ(x("Left"), -1);

  animator->SetMachine(Resources::Require<StateMachine>("Test/OtherHands"));
  animator->PlayInLayer(1, "Kick");
  // A step of no time writes the pose without moving the clip on.
  animator->Advance(0);
  EXPECT_EQ(x("Left"), -9) << "an override set keeps the layers and replaces their clips";

  // Point exists, but only in layer 2, so asking layer 1 for it is an error.
  const ExpectedError noLayer("no layer 3"), noState("no state 'Point' in layer 1");
  animator->PlayInLayer(3, "Point");
  animator->PlayInLayer(1, "Point");
}

TEST(AnimatorTriggers, ATriggerIsSpentOnlyByTheTransitionThatIsTaken) {
  Resources::Define(R"(
path: Test/Swing
kind: machine
parameters: {Go: trigger}
clips: {Swing: {length: 1, wrap: loop}}
any: {Swing: Go}
states:
  Swing: {to: {Rest: {when: Go, exit: 0.5}}}
  Rest: {}
)");
  const auto animator = SpawnFromText("{animator: Test/Swing}")->Get<Animator>();
  RunFrames();
  animator->SetTrigger("Go");
  // At a quarter of the clip the way to Rest still waits for 0.5, and the one from any state leads
  // to Swing itself.
  RunSeconds(0.25f);
  EXPECT_TRUE(animator->IsIn("Swing"));
  EXPECT_TRUE(animator->GetBool("Go")) << "neither the way to the state it is in nor one before its time spends it";
  RunSeconds(0.5f);
  EXPECT_TRUE(animator->IsIn("Rest"));
  EXPECT_FALSE(animator->GetBool("Go"));
  animator->SetTrigger("Go");
  RunFrames(2);
  EXPECT_TRUE(animator->IsIn("Swing"));
  EXPECT_FALSE(animator->GetBool("Go"));
}

TEST(AnimatorTriggers, AWayIsTakenWhenOneOfItsClausesHoldsAndSpendsTheTriggersOfThatOneOnly) {
  Resources::Define(R"(
path: Test/Gate
kind: machine
parameters: {A: bool, B: int, Go: trigger, Now: trigger}
states:
  Shut: {to: {Open: A and B == 2 or Go and not A or Now}}
  Open: {}
)");
  // "and" binds tighter than "or", so the clauses are A with B at 2, Go without A, and Now. In the
  // fifth case the first clause opens the gate, and both triggers stay set because that clause
  // names neither.
  const struct {
    bool a;
    int b;
    bool go, now, opens, goLeft, nowLeft;
  } cases[] = {
      {true, 2, false, false, true, false, false},   {true, 1, false, false, false, false, false},
      {false, 2, true, false, true, false, false},   {true, 1, true, false, false, true, false},
      {true, 2, true, true, true, true, true},       {true, 1, false, true, true, false, false},
      {false, 0, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    const auto animator = SpawnFromText("{animator: Test/Gate}")->Get<Animator>();
    animator->SetBool("A", c.a);
    animator->SetInt("B", c.b);
    // SetBool writes a trigger either way, so a row can also leave it unset.
    animator->SetBool("Go", c.go);
    animator->SetBool("Now", c.now);
    RunFrames();
    const std::string which = fmt::format("A {} B {} Go {} Now {}", c.a, c.b, c.go, c.now);
    EXPECT_EQ(animator->IsIn("Open"), c.opens) << which;
    EXPECT_EQ(animator->GetBool("Go"), c.goLeft) << which;
    EXPECT_EQ(animator->GetBool("Now"), c.nowLeft) << which;
    // Otherwise the animators of earlier rows would go on running in later frames.
    animator->Object().DestroyNow();
  }
}

TEST(AnimatorBehaviours, OneOnAMachineHearsTheUpdatesOfTheStatesInIt) {
  Resources::Define(R"(
path: Test/Nest
kind: machine
clips: {Spin: {length: 1, wrap: loop}}
states:
  Outer:
    PassEar: {mark: 0.5}
    states: {Inner: {clip: Spin}}
)");
  SpawnFromText("{animator: Test/Nest}");
  TakeHeard();
  // Inner's loop passes 0.5 and 1.5 in this time, and the start of the second pass at 1 arms the
  // ear again.
  RunSeconds(1.75f);
  EXPECT_THAT(TakeHeard(), ElementsAre("mark", "mark"));
}

TEST(StateMachine, NamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"{to: {B: 1}}", "there is no state 'B'"},         {"{to: {A: Sate == 1}}", "unknown parameter 'Sate'"},
      {"{clip: Nowhere}", "there is no clip 'Nowhere'"}, {"{Nobody: {}}", "unknown state behaviour 'Nobody'"},
      {"{PassEar: {mrk: 1}}", "unknown field 'mrk'"},    {"{sped: 2}", "unknown key 'sped'"},
  };
  for (const auto& [state, problem] : cases) {
    // The state stands on the second line of the document, which is the line the message must
    // name. Parsing happens outside the lambda, so the error has to come from reading the machine.
    const Data document = Data::Parse("states:\n  A: " + state, "m.yaml");
    EXPECT_THAT([&] { StateMachine::Read(document); },
                testing::ThrowsMessage<ContentError>(HasSubstr("m.yaml:2: " + problem)));
  }
}

}  // namespace
}  // namespace engine
