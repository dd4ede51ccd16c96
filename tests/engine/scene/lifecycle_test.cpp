/*
 * Runs small objects through scripted frames and checks when component hooks, signals, routines,
 * scene loads and modal objects take effect. `Probe` components append their hooks to a shared
 * diary, which is emptied as it is read, so an expected string covers what happened since the last
 * look. Other tests let callbacks or routines write to local variables, and make changes inside a
 * callback where the order within one frame matters.
 */
#include <gtest/gtest.h>

#include "engine/asset/resources.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

std::string TakeDiary() { return std::exchange(Probe::diary, {}); }

Ref<Probe> NewProbe(std::string name) { return SceneObject::Create(std::move(name))->Add<Probe>(); }

Routine CountTwice(int* count, float seconds) {
  ++*count;
  co_await Seconds(seconds);
  ++*count;
}

Routine CountFourTimes(int* count) {
  co_await CountTwice(count, 0.5f);
  co_await CountTwice(count, 0.5f);
}

TEST(Lifecycle, HooksFollowTheEffectiveActiveState) {
  const auto root =
      SpawnFromText("{name: A, Probe: {}, /B: {active: false, Probe: {}}, /C: {Probe: {enabled: false}}}");
  // B is inactive, so it gets no hook, not even create. C is active with a disabled component, so
  // it is created but not enabled.
  EXPECT_EQ(TakeDiary(), "A:create A:enable C:create ");
  RunFrames(2);
  EXPECT_EQ(TakeDiary(), "A:first ");

  root->SetActive(false);
  // B is now active itself, but its parent is not, so nothing is noted for it until A returns.
  root->Child("B")->SetActive(true);
  EXPECT_EQ(TakeDiary(), "A:disable ");
  root->SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeDiary(), "A:enable B:create B:enable B:first ");

  root->Destroy();
  // `Destroy` takes effect when the frame runs, so the reference still holds here. The disables
  // then come before the destroys, and C, which was not enabled, gets no disable.
  EXPECT_TRUE(root);
  RunFrames();
  EXPECT_FALSE(root);
  EXPECT_EQ(TakeDiary(), "A:disable B:disable A:destroy B:destroy C:destroy ");
}

// A component that stops leaves the frame's list, and joins again at its end; one that stops and starts again within
// a frame keeps its place.
TEST(Lifecycle, FrameHooksRunInTheOrderInWhichComponentsLastStarted) {
  std::string order;
  const Ref<Probe> a = NewProbe("A"), b = NewProbe("B"), c = NewProbe("C");
  for (const Ref<Probe>& probe : {a, b, c}) {
    probe->eachFrame = [&order, name = probe->Object().Name()] { order += name; };
  }
  RunFrames();
  // In this frame A restarts C, which keeps its place, and stops B, giving AC. B starts again
  // later and joins behind C, giving ACB.
  a->eachFrame = [&, once = true]() mutable {
    order += "A";
    if (std::exchange(once, false)) {
      c->SetEnabled(false);
      c->SetEnabled(true);
      b->SetEnabled(false);
    }
  };
  RunFrames();
  b->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(order,
            "ABC"
            "AC"
            "ACB");
}

// Skipping is the component's own choice, which holds while it stops and starts again.
TEST(Lifecycle, AComponentThatSkipsItsFrameHookIsPassedByAndLaterCalledInItsOldPlace) {
  std::string order;
  const Ref<Probe> a = NewProbe("A"), b = NewProbe("B"), c = NewProbe("C");
  for (const Ref<Probe>& probe : {a, b, c}) {
    probe->eachFrame = [&order, name = probe->Object().Name()] { order += name; };
  }
  RunFrames();
  b->SkipFrames(true);
  RunFrames();
  b->SkipFrames(false);
  RunFrames();
  b->SkipFrames(true);
  b->SetEnabled(false);
  RunFrames();
  b->SetEnabled(true);
  RunFrames();
  // B was restarted while skipping, so its place is now behind C. A releases C before its turn in
  // the same frame, so C still runs: ACB.
  b->SkipFrames(false);
  c->SkipFrames(true);
  a->eachFrame = [&] {
    order += "A";
    c->SkipFrames(false);
  };
  RunFrames();
  EXPECT_EQ(order,
            "ABC"
            "AC"
            "ABC"
            "AC"
            "AC"
            "ACB");
}

TEST(Lifecycle, AnActionOutlivesTheOwnerThatDestroyedItselfAndThenFreesIt) {
  const int before = Tracked::InMemory();
  Action<> later;
  std::string seen;
  Probe* panel = NewProbe("Panel").Get();
  panel->eachFrame = [&] {
    panel->Object().DestroyNow();
    // The action keeps its owner's memory although the object is already destroyed, so the
    // callback can still read the name and the count. Clearing the action lets go of it, and the
    // memory count returns to its start.
    later = {panel, [&] { seen = panel->Object().Name() + std::to_string(++panel->count); }};
  };
  RunFrames(3);
  later();
  EXPECT_EQ(seen, "Panel1");
  later = nullptr;
  EXPECT_EQ(Tracked::InMemory(), before);
}

TEST(Lifecycle, FollowingAStaleRefLogsOneErrorAndTheGameGoesOn) {
  const Ref<Probe> gone = NewProbe("Gone");
  gone->Object().DestroyNow();
  EXPECT_FALSE(gone);

  int frames = 0;
  NewProbe("Careless")->eachFrame = [&] {
    // The counter rises before the bad access, so three counted frames show that the probe is
    // still called after its error.
    if (++frames == 1) gone->Add(1);
  };
  const ExpectedError error("Probe on Careless: followed a reference to a destroyed Probe");
  RunFrames(3);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(frames, 3);
}

TEST(Signal, ListenersMayLeaveDuringARaiseAndEndWithTheirOwner) {
  const Ref<Probe> first = NewProbe("1"), second = NewProbe("2"), third = NewProbe("3");
  Signal<int> signal;
  signal.Add(first.Get(), [&](int amount) {
    // The first listener removes itself and destroys the second one's owner before that one's
    // turn, yet the third must still be reached. The third gets 1 and 10, hence 11; the first gets
    // just 1.
    signal.Remove(first.Get());
    second->Object().DestroyNow();
    first->Add(amount);
  });
  signal.Add(second.Get(), [](int) { ADD_FAILURE(); });
  signal.Add(third.Get(), [&](int amount) { third->Add(amount); });
  signal(1);
  signal(10);
  EXPECT_EQ(first->count, 1);
  EXPECT_EQ(third->count, 11);
}

Routine NoteMoments(std::string* log) {
  const auto note = [log](char moment) { *log += moment + std::to_string(Time::Frame()) + " "; };
  note('i');
  co_await EndOfFrame();
  note('e');
  co_await NextFixedStep();
  note('f');
}

// An inner routine decides which moment its outer one waits for, until it ends.
Routine NoteMomentsAround(std::string* log) {
  co_await NoteMoments(log);
  co_await NextFrame();
  *log += "n" + std::to_string(Time::Frame()) + " ";
  co_await EndOfFrame();
  *log += "e" + std::to_string(Time::Frame());
}

TEST(Routines, ResumeAtTheMomentThatTheInnermostWaitsFor) {
  std::string log;
  const RoutineHandle routine = NewProbe("Host")->Start(NoteMomentsAround(&log));
  RunFrames(4);
  // The routine starts within frame 0, then reaches the end of frame 1 and the fixed step of frame
  // 2. The outer one goes on in frame 3 and waits for the end of that same frame.
  EXPECT_EQ(log, "i0 e1 f2 n3 e3");
  EXPECT_TRUE(routine.IsDone());
}

TEST(Routines, StartAtOnceNestAndFollowTheTimeScale) {
  int count = 0;
  const RoutineHandle routine = NewProbe("Host")->Start(CountFourTimes(&count));
  EXPECT_EQ(count, 1);
  // At 60 frames a second, half a second ends on the 30th frame. There the first inner routine
  // counts again and the second starts at once, so the count goes from 1 to 3.
  RunFrames(29);
  EXPECT_EQ(count, 1);
  RunFrames();
  EXPECT_EQ(count, 3);

  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_FALSE(routine.IsDone());
  Time::SetScale(2);
  // At double speed 15 frames give the 0.5 seconds still to wait; the time run at scale 0 added
  // nothing.
  RunFrames(15);
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(routine.IsDone());
}

TEST(Routines, EndWithTheirHostOrHandle) {
  const std::function<void(Probe&, RoutineHandle)> endings[] = {
      [](Probe& host, RoutineHandle) { host.Object().DestroyNow(); },
      [](Probe& host, RoutineHandle) { host.Destroy(); },
      [](Probe&, RoutineHandle routine) { routine.Stop(); },
      [](Probe& host, RoutineHandle) {
        // Switching the host on again does not revive a routine that ended when it was switched
        // off.
        host.Object().SetActive(false);
        host.Object().SetActive(true);
      },
  };
  for (const auto& end : endings) {
    int count = 0;
    const Ref<Probe> host = NewProbe("Host");
    end(*host, host->Start(CountTwice(&count, 0.1f)));
    RunSeconds(0.5f);
    EXPECT_EQ(count, 1);
  }
}

TEST(Scenes, ReplacingKeepsOnlyMarkedObjectsAndWaitsWhileHeld) {
  Resources::Define(
      "{path: Meadow, kind: scene, /Cow: {tag: Animal, /Bell: {}}}\n---\n{path: Barn, kind: scene, /Hay: {}}");
  Scenes::LoadNow("Meadow");
  const auto farmer = SceneObject::Create("Farmer");
  // The mark is set on the child, and its parent stays with it: the hat is later found under
  // Farmer.
  SceneObject::Create("Hat", farmer)->KeepAcrossScenes();
  EXPECT_EQ(Scenes::Find("Cow/Bell")->Parent(), Scenes::FindTagged("Animal"));

  std::string events;
  Scenes::Unloaded().Add(nullptr, [&](std::string name) { events += "-" + name; });
  Scenes::Loaded().Add(nullptr, [&](std::string name, SceneMode) { events += "+" + name; });
  const SceneLoad load = Scenes::LoadAcrossFrames("Barn");
  load.SetHeld(true);
  RunFrames(10);
  // A held load waits at 0.9. One frame after its release the swap is complete, with the unload
  // reported first.
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  load.SetHeld(false);
  RunFrames();
  EXPECT_EQ(events, "-Meadow+Barn");
  EXPECT_FALSE(Scenes::Find("Cow"));
  EXPECT_TRUE(Scenes::Find("/Farmer/Hat"));
  EXPECT_EQ(Scenes::Find("Hay")->SceneName(), "Barn");
}

TEST(SceneObject, ReparentingKeepsTheChosenPose) {
  const auto parent = SpawnFromText("{at: [10, 0, 0], turn: [0, 90, 0], scale: [-2, 2, 2]}");
  const auto child = SpawnFromText("{at: [1, 2, 3], turn: [20, 30, 40]}");
  child->SetParent(parent);
  EXPECT_LT(glm::distance(child->Position(), Vec3(1, 2, 3)), 1e-4f);
  EXPECT_LT(glm::distance(child->Euler(), Vec3(20, 30, 40)), 1e-2f);

  child->SetLocalPosition({0, 0, 1});
  // The parent's scale makes the local z of 1 into 2, and its quarter turn about y points z along
  // x, so the child lands at 10 + 2 = 12.
  EXPECT_LT(glm::distance(child->Position(), Vec3(12, 0, 0)), 1e-4f);
  child->SetParent(nullptr, Keep::LocalPose);
  EXPECT_EQ(child->Position(), Vec3(0, 0, 1));
}

TEST(Application, AModalObjectStopsEverythingElse) {
  int gameFrames = 0, modalFrames = 0;
  NewProbe("Game")->eachFrame = [&] { ++gameFrames; };
  const Ref<Probe> card = NewProbe("Card");
  card->eachFrame = [&] { ++modalFrames; };
  Application::SetModal(&card->Object());
  RunFrames(5);
  // Real time stands still too while the card is modal. Once the card is destroyed, the game gets
  // the next two frames.
  EXPECT_EQ(Time::Real(), 0);
  card->Object().DestroyNow();
  RunFrames(2);
  EXPECT_EQ(gameFrames, 2);
  EXPECT_EQ(modalFrames, 5);
}

}  // namespace
}  // namespace engine
