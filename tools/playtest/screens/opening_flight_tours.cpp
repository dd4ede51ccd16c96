/*
 * Plays a series of camera flights as the steps of one opening show and checks where each one
 * leaves the eye camera. The table of flights feeds both loops of the tour, first to build the
 * steps and then to watch them, so both go through it in the same order. Each step launches its
 * flight into a shared variable, and the watching loop reads the length of the current flight from
 * there.
 */
#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "game/data/state/battle_data_source.h"
#include "game/ui/camera_modes/camera_animation_modes.h"
#include "game/ui/opening_show/opening_of_a_show_animal.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using engine::Vec3;

// These repeat the positions in the stage text below: the eye adds no offset to the player's
// place, and the target stands at z 40. Change both together.
const Vec3 kHome{0, 1.7f, 0}, kTarget{0, 1.5f, 40};

constexpr std::string_view kStage = R"(
/Player: {at: [0, 1.7, 0], /Head: {/Eye: {Camera: {depth: 50}}}}
/Target:
  at: [0, 1.5, 40]
  turn: [0, 180, 0]
  model: [{cylinder: [0.8, 0.1], axis: z, sides: 20, colour: danger}, {box: [0.1, 1.5, 0.05], at: [0, -0.75, 0], colour: ink}]
)";

struct Flight {
  std::string name;
  std::string_view yaml;
  /// Where the camera must come to rest.
  Vec3 end;
};

// The sweep shows how an end follows from its settings: the target at (0, 1.5, 40) plus the end
// offset (4, 1, 0), less the distance of 10 in z, gives (4, 2.5, 30).
const Flight kFlights[] = {
    {"swoop", "extends: Prefabs/CameraAnimation/RangeFlyIn", {1.5f, 2.6f, 33}},
    {"return", "extends: Prefabs/CameraAnimation/Return", kHome},
    {"out_and_home",
     R"(CameraAnimationMode1: {startPos: [8, 12, 0], distance: 8, startOffset: [3, 2, 0], endOffset: [-3, 1, 0],
      oneStageTime: 1, secondStageTime: 1, threeStageTime: 1})",
     kHome},
    {"sweep",
     "CameraAnimationMode2: {distance: 10, startOffset: [-4, 3, 0], endOffset: [4, 1, 0], stageTime: 1}",
     {4, 2.5f, 30}},
    {"sweep_and_path",
     R"(
CameraAnimationMode4: {distance: 8, endOffset: [0, 2, 0], oneStageTime: 1, secondStageTime: 2, isAutoAddInitialPoint: true}
/SmoothPath: {SmoothPath: {waypoints: [[-3, 6, 20], [0, 5, 10]]}}
/DollyCart: {PathCart: {path: SmoothPath}}
/PathVirtualCamera: {VirtualCamera: {path: SmoothPath, follow: DollyCart}})",
     {0, 5, 10}},
    {"own_camera", "{CameraAnimationMode0: {stageTime: 1}, /Still: {at: [0, 9, 0], VirtualCamera: {}}}", {0, 9, 0}},
};

engine::Ref<Ludra::CameraAnimationModeBase> Launch(const Flight& flight, engine::SceneObject& stage) {
  const auto mode = engine::SpawnFromText(flight.yaml)->Get<Ludra::CameraAnimationModeBase>();
  mode->showCamera = stage.GetInChildren<engine::Camera>();
  mode->lookTarget = stage.Child("Target");
  mode->updateTarget = stage.Child("Player");
  // Some modes need one more scene object. The casts pick these modes out, and the others skip the
  // lines.
  if (const auto outAndHome = mode.As<Ludra::CameraAnimationMode1>()) outAndHome->endPos = stage.Child("Player/Head");
  if (const auto locked = mode.As<Ludra::CameraAnimationMode3>()) locked->lockTarget = mode->lookTarget;
  if (const auto homeward = mode.As<Ludra::CameraAnimationMode6>()) homeward->endTrans = stage.Child("Player/Head");
  return mode;
}

const Tour kOpeningFlights("OpeningFlights", [](Session& game) {
  game.Boot();
  engine::Scenes::Load("Bake_Harbour");
  game.WaitForScene("Bake_Harbour");
  const auto stage = engine::SpawnFromText(kStage);
  const auto eye = stage->Child("Player/Head/Eye");
  engine::Ref<Ludra::CameraAnimationModeBase> mode;
  Ludra::OpeningOfAShowBase::Steps steps;
  for (const Flight& flight : kFlights) {
    steps.push_back(
        std::make_shared<OpeningOfAShowStep_Ainmal03>([&] { return mode = Launch(flight, *stage); }, nullptr));
  }
  OpeningOfAShow_Animal show(steps);
  engine::Bus::Listen("OpeningOfAShowPlay", stage.Get(), [&] { show.Play(); });

  show.Play();
  for (const Flight& flight : kFlights) {
    const int step = show.stepIndex();
    // Three shots spread over all but the last 0.15 s: a flight of 3 s is shot at 0.95, 1.9 and
    // 2.85 s, before the next step replaces the mode.
    const float third = (mode->totalTime() - 0.15f) / 3;
    for (const char* moment : {"_1", "_2", "_3"}) {
      game.RunSeconds(third);
      game.Shot(flight.name + moment);
    }
    Expect(glm::distance(eye->Position(), flight.end) < 0.3f, flight.name + " comes to rest at the end of its path");
    // A dot product of 0.95 allows about 18 degrees off the target.
    Expect(glm::dot(eye->Forward(), engine::Normalized(kTarget - eye->Position())) > 0.95f,
           flight.name + " faces the target");
    Expect(BattleDataSource::Instance().isCameraAnimation, "the show is marked as running");
    game.WaitUntil("the next step", [&] { return show.stepIndex() == step + 1; }, 0.4f);
  }
  Expect(show.isOver() && !BattleDataSource::Instance().isCameraAnimation, "the show ends by itself");
});

}  // namespace
}  // namespace playtest
