/*
 * Plays and samples clips written as text on small spawned objects, then checks the poses, the
 * events sent and the errors reported. The fixture's object carries its clips, a ClipSubject that
 * collects event texts, and a few children to move. Sample poses a clip at a given time at once,
 * while Play, Restart and CrossFade start playback that Advance or running frames carry on.
 */
#include "engine/animation/clip_player.h"

#include <gmock/gmock.h>

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/graphic.h"
#include "engine/widget/image.h"
#include "tests/support/expected_error.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

struct ClipSubject : Component {
  void Hear(const std::string& text) { heard += text; }
  ENGINE_COMPONENT(ClipSubject, label, count);

  std::string label, heard;
  int count = 0;
};
ENGINE_REGISTER(ClipSubject, Hear);

/// Has its player pose more of the object as soon as it is switched on or its mood is set.
struct ClipWaker : Component {
  void OnEnable() override { Wake(); }
  void OnFieldsChanged() override { Wake(); }
  // The player sits on the parent, so this samples a second clip while the first may still be
  // writing.
  void Wake() { Object().Parent()->Get<ClipPlayer>()->Sample("Glow", 1); }
  ENGINE_COMPONENT(ClipWaker, mood);

  std::string mood;
};
ENGINE_REGISTER(ClipWaker);

class ClipPlayerTest : public testing::Test {
 protected:
  Ref<SceneObject> object = SpawnFromText(R"(
ClipSubject: {}
clips:
  Slide: {+at.x: [[0, 0], [1, 10]], events: [[0, Hear, a], [0.5, Hear, b], [end, Hear, c]]}
  Open:
    alpha: [[0, 0], [1, 1, inQuad]]
    ClipSubject.label: [[0, shut], [0.5, ajar]]
    /Box: {pos.y: {from: 0, to: 40}, colour: [[0, "#000000"], [1, "#ff0000"]], active: [[0, true], [0.6, false]]}
  Walk:
    length: 2
    wrap: loop
    /Body/Left: {+turn.x: {wave: 30}, grow: {cycle: [1, 2]}}
    /Right, Tail?: {+turn.x: {wave: 30, phase: 0.5}}
  Lean: {/Body/Right: {turn.z: 30}}
/Box: {rect: {at: [7, 0], size: 10}, Image: {}}
/Body: {/Left: {scale: 2}, /Right: {}}
)");
  Ref<ClipPlayer> player = object->Get<ClipPlayer>();
  Ref<ClipSubject> subject = object->Get<ClipSubject>();
};

TEST_F(ClipPlayerTest, PosesWidgetsFieldsAndLimbs) {
  const Ref<SceneObject> box = object->Child("Box");
  player->Sample("Open", 0.5f);
  // inQuad squares the progress: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(object->Get<GroupAlpha>()->alpha, 0.25f);
  EXPECT_EQ(subject->label, "ajar");
  // The box keeps its own x of 7, as the clip sets only y, half way from 0 to 40.
  EXPECT_EQ(box->Get<RectTransform>()->AnchoredPosition(), Vec2(7, 20));
  EXPECT_EQ(box->Get<Graphic>()->colour, (Color{0.5f, 0, 0, 1}));
  EXPECT_TRUE(box->IsActive());
  player->Sample("Open", 0.6f);
  EXPECT_FALSE(box->IsActive());

  // In a loop of 2 seconds, 2.5 is a quarter of a pass, where the wave peaks at 30. A phase of 0.5
  // turns that into -30, read back as 330. The cycle is at 1.5 there, which multiplies the limb's
  // scale of 2.
  player->Sample("Walk", 2.5f);
  EXPECT_NEAR(object->Child("Body/Left")->LocalEuler().x, 30, 1e-2);
  EXPECT_NEAR(object->Child("Body/Right")->LocalEuler().x, 330, 1e-2);
  EXPECT_FLOAT_EQ(object->Child("Body/Left")->LocalScale().y, 3);
}

TEST_F(ClipPlayerTest, SendsEachEventOncePerPassInEveryWrapAndDirection) {
  const struct {
    Wrap wrap;
    float speed;
    std::string heard;
    bool stillPlaying;
    float x;
  } cases[] = {
      {Wrap::Once, 1, "abc", false, 10},        {Wrap::Once, -1, "cba", false, 0},
      {Wrap::Hold, 1, "abc", true, 10},         {Wrap::Loop, 1, "abcabca", true, 2.5f},
      {Wrap::PingPong, 1, "abcba", true, 2.5f},
  };
  for (const auto& c : cases) {
    subject->heard.clear();
    // The settings stay with the clip between rows, so each row sets both.
    player->PlaybackOf("Slide").wrap = c.wrap;
    player->PlaybackOf("Slide").speed = c.speed;
    // Restart returns the clip's length in seconds. At a negative speed it begins at the end, so
    // "c" is heard first.
    EXPECT_EQ(player->Restart("Slide"), 1);
    // Two passes and a quarter: the loop hears "a" a third time and stands at 2.5. Back and forth,
    // the event at a turning point is sent once, not once for each direction.
    RunSeconds(2.25f);
    EXPECT_EQ(subject->heard, c.heard);
    EXPECT_EQ(player->IsPlaying(), c.stillPlaying) << c.heard;
    EXPECT_NEAR(object->LocalPosition().x, c.x, 1e-3) << c.heard;
  }
}

TEST_F(ClipPlayerTest, OffsetsStartFromWhereTheObjectWasPutAndFadeBackThere) {
  player->Play("Slide");
  object->SetLocalPosition({100, 0, 0});
  player->Advance(0.25f);
  EXPECT_FLOAT_EQ(object->LocalPosition().x, 102.5f);
  player->CrossFade("Walk", 0.5f);
  player->Advance(0.25f);
  // Slide has reached an offset of 5, but the fade is half done, so 2.5 of it remains above 100.
  EXPECT_NEAR(object->LocalPosition().x, 102.5f, 1e-3);
  RunSeconds(0.5f);
  EXPECT_NEAR(object->LocalPosition().x, 100, 1e-3);
  EXPECT_FALSE(player->IsPlaying("Slide"));
}

TEST_F(ClipPlayerTest, AnAngleSetOutrightKeepsTheOthersOfWhereverTheLimbWasTurned) {
  const Ref<SceneObject> right = object->Child("Body/Right");
  // The second angle shows that a restart reads the limb's rotation anew instead of keeping the
  // one from the first round.
  for (const float x : {20.0f, 40.0f}) {
    right->SetLocalRotation(FromEuler({x, 0, 0}));
    player->Restart("Lean");
    player->Advance(0);
    EXPECT_NEAR(right->LocalEuler().x, x, 1e-2);
    EXPECT_NEAR(right->LocalEuler().z, 30, 1e-2);
  }
}

// The code that a clip's write runs may bind another clip, whose properties join those being written.
TEST(ClipPlayerWrites, GoOnWhenTheCodeTheyRunPosesMoreOfTheObject) {
  // The first clip wakes the component by switching it on, the second by writing its field.
  for (const std::string wake : {"/Lamp: {active: true}", "/Lamp: {ClipWaker.mood: [[0, calm], [0.5, bright]]}"}) {
    const Ref<SceneObject> object = SpawnFromText(R"(
clips:
  Wake: {)" + wake + R"(}
  Glow: {/A: {at.x: 1, turn.y: 10}, /B: {at.x: 2, scale: 3}, /C: {at.x: 3, alpha: 0.5, Image.enabled: false}}
/Lamp: {active: false, ClipWaker: {}}
/A: {}
/B: {}
/C: {rect: {}, Image: {}}
)");
    const auto player = object->Get<ClipPlayer>();
    // Glow is sampled inside this call, so its values must be in place on return without another
    // step.
    player->Sample("Wake", 1);
    EXPECT_EQ(object->Child("B")->LocalPosition().x, 2) << wake;
    EXPECT_EQ(object->Child("B")->LocalScale().y, 3) << wake;
    EXPECT_FALSE(object->Child("C")->Get<Image>()->IsEnabled()) << wake;
    object->DestroyNow();
  }
}

TEST(ClipPlayerLayers, OfOnePropertyWrittenApartAreAppliedInTheirOrder) {
  const Ref<SceneObject> object = SpawnFromText(R"(
clips:
  Step:
    /A, B: {at.y: 9, turn.y: 90}
    /B: {at: [5, 6, 7]}
    /A: {at.x: 4, +turn.y: 10}
/A: {at: [1, 2, 3]}
/B: {at: [1, 2, 3]}
)");
  object->Get<ClipPlayer>()->Sample("Step", 0);
  // For A the layers set different axes, so x comes from the last, y from the first and z from the
  // rest pose. The added 10 degrees go on top of the 90 set before.
  EXPECT_EQ(object->Child("A")->LocalPosition(), Vec3(4, 9, 3));
  EXPECT_EQ(object->Child("B")->LocalPosition(), Vec3(5, 6, 7)) << "the later layer wins";
  EXPECT_NEAR(object->Child("A")->LocalEuler().y, 100, 1e-3);
  EXPECT_NEAR(object->Child("B")->LocalEuler().y, 90, 1e-3);
  object->DestroyNow();
}

TEST_F(ClipPlayerTest, ReportsAClipUntilItIsAdded) {
  {
    // The scope ends the expectation before Require, which throws where Play only reports and
    // returns 0.
    const ExpectedError error("no clip 'hit'");
    EXPECT_EQ(player->Play("hit"), 0);
  }
  EXPECT_THROW(player->Require({"hit"}), ContentError);
  player->AddClip(player->PlaybackOf("Walk").clip, "hit");
  // The clip answers to its new name, and 2 is the length of Walk.
  EXPECT_EQ(player->Play("hit"), 2);
}

TEST_F(ClipPlayerTest, VerifyingNamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"/Bxo: {at: 0}", "no 'Bxo'"},
      {"ClipSubject.lable: x", "no field 'lable'"},
      {"ClipSubject.count: many", "whole number"},
      {"/Body: {colour.a: 0}", "nothing with a colour"},
      {"events: [[0, Haer]]", "method 'Haer'"},
      {"tunr: 0", "no property 'tunr'"},
      {"turn.x: {wave: 3}", "needs a length"},
  };
  for (const auto& [clip, problem] : cases) {
    const Data document = Data::Parse("\n" + clip, "c.yaml");
    EXPECT_THAT(
        [&] { Clip::Read(document)->VerifyOn(*object); },
        testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr("c.yaml:2"), testing::HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace engine
