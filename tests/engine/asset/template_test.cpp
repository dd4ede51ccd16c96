/*
 * Content written as text is defined as named templates, spawned, and compared with the objects,
 * fields and links it should give. The first case follows references and a stored call into a
 * copy, the second layers one template over another with parameters and repeats. The last feeds in
 * faulty text and checks the error that comes back.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "tests/engine/scene/probe.h"

namespace engine {
namespace {

TEST(Templates, InstancesGetTheirOwnReferencesAndInheritedFields) {
  Resources::Define(R"(
path: Birds/Nest
LoudProbe: {count: 2, volume: 0.5, mood: very_angry, colour: ink 0.5, partner: Chick, perches: [{branch: Twig}]}
/Twig:
  /Chick:
    Probe: {offspring: birds/NEST, mood: Flagged, onPoke: {call: Add, with: 5, on: ../..}}
)");
  const auto first = Spawn("BIRDS/nest");
  EXPECT_EQ(first->Name(), "Nest(Clone)");
  // A change made after spawning must travel into the copy, which therefore starts at 10 and not
  // at the template's 2.
  first->Get<Probe>()->count = 10;

  const auto nest = first->Instantiate()->Get<LoudProbe>();
  EXPECT_EQ(nest->volume, 0.5f);
  EXPECT_EQ(EnumName(nest->mood), "Very_Angry");
  EXPECT_EQ(nest->colour, Color::FromHex(0x1d2b4a).WithAlpha(0.5f));
  EXPECT_EQ(nest->perches.at(0).branch, nest->Object().Child("Twig"));
  EXPECT_EQ(nest->partner->mood, Mood::Flagged);
  EXPECT_EQ(nest->partner->offspring->name, "Nest");
  // The call climbs from Chick past Twig to the root of its own copy, so the copy goes from 10 to
  // 15 while the first stays at 10.
  nest->partner->onPoke();
  EXPECT_EQ(nest->count, 15);
  EXPECT_EQ(first->Get<Probe>()->count, 10);
}

TEST(Templates, ExtendOverrideAndRepeat) {
  Resources::Define(R"(
path: Base
kind: part
params: {count: 1, mood: ~}
Probe: {count: $count, mood: $mood, perches: [{height: 1}]}
/Box: {/Lid: {tag: "lid${count}"}, /Label: {}}
---
path: Crate$size
each: [{size: 3}, {size: 4}]
extends: Base
with: {count: $size}
Probe: {perches+: [{each: 2, height: "= (1 + $size) * $n"}]}
/Box/Label: ~
/Box/Lid: {active: false}
/Slat#$n: {each: 2, at: [$i, 0, 0]}
)");
  const auto crate = Spawn("Crate4");
  const auto probe = crate->Get<Probe>();
  EXPECT_EQ(probe->count, 4);
  ASSERT_EQ(probe->perches.size(), 3u);
  // The inherited perch comes first, then two added ones with $n counting from 1: (1 + 4) * 1 = 5
  // and (1 + 4) * 2 = 10.
  EXPECT_EQ(probe->perches[2].height, 10);
  EXPECT_FALSE(crate->Find("Box/Label"));
  EXPECT_EQ(crate->Child("Box/Lid")->Tag(), "lid4");
  EXPECT_FALSE(crate->Child("Box/Lid")->IsActive());
  EXPECT_EQ(crate->ChildAt(2)->Name(), "Slat");
  // Box is child 0, so child 2 is the second slat. $i counts from 0, which puts it at x = 1.
  EXPECT_EQ(crate->ChildAt(2)->LocalPosition().x, 1);
}

TEST(Templates, MistakesNameTheirFileAndLine) {
  Resources::Define("{path: Base, kind: part, params: {size: 1}}\n---\n{path: Loop, kind: part, extends: Loop}");
  const struct {
    const char *line, *problem;
  } cases[] = {
      {"Prboe: {}", "unknown component 'Prboe'"},
      {"Probe: {cuont: 1}", "unknown field 'cuont'"},
      {"Probe: {count: many}", "expected a whole number"},
      {"Probe: {mood: sad}", "unknown value 'sad'"},
      {"Probe: {colour: mauvish}", "unknown colour"},
      {"Probe: {partner: Nobody}", "there is no object 'Nobody'"},
      {"Probe: {partner: Child}", "Root/Child has no Probe"},
      {"Probe: {offspring: Nowhere}", "there is no template 'Nowhere'"},
      {"Probe: {onPoke: Subtract}", "no component here or above has registered a method 'Subtract'"},
      {"/Chlid/Deep: {}", "there is no child 'Chlid'"},
      {"/Other: {extends: Base, with: {szie: 2}}", "unknown parameter 'szie'"},
      {"actvie: false", "unknown key 'actvie'"},
      {"Image: {sprite: no_such_picture}", ""},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { SpawnFromText(std::string("/Child: {}\n") + c.line); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("text:2: ") + c.problem)));
  }
  // A template that extends itself must end in an error and not in endless expansion.
  EXPECT_THROW(SpawnFromText("extends: Loop"), ContentError);
}

}  // namespace
}  // namespace engine
