/*
 * Tours of the developer tools' scenes, each driven by simulated keys, touches and taps and
 * checked through the state of the scene, the files written or the text shown. Each Tour constant
 * registers itself before main runs, and its function starts with a session that has not booted.
 * Most go through OpenToolScene, so options and input files that a scene depends on are prepared
 * before that call. Scene time passes only through the session's frame, second and wait calls,
 * which is why input is followed by one of them before its effect is checked.
 */
#include <regex>

#include "engine/animation/animator.h"
#include "engine/asset/resources.h"
#include "engine/debug/debug_lines.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/platform/zip.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widget/canvas.h"
#include "engine/widget/slider.h"
#include "engine/widget/toggle.h"
#include "game/battle/camera/thermal_test.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/data/features/contrast_test.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/archives/encryption.h"
#include "game/devtools/bundles/read_assetbundles.h"
#include "game/devtools/capture/ab_test_select.h"
#include "game/devtools/capture/screen_shot.h"
#include "game/devtools/capture/show_ab_test_ctrl.h"
#include "game/devtools/layout/camera_move_controller.h"
#include "game/devtools/layout/config_editor.h"
#include "game/devtools/profiler/test_practice_system_tool.h"
#include "game/devtools/scripts/animation_tests.h"
#include "game/devtools/scripts/markers.h"
#include "game/devtools/scripts/navigation_tests.h"
#include "game/devtools/scripts/physics_tests.h"
#include "game/devtools/scripts/widget_tests.h"
#include "game/targets/model/target_data.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

using engine::Scenes;

// Goes straight to the tool's scene without logging in or passing the lobby; the frames afterwards
// let its objects start.
void OpenToolScene(Session& game, std::string_view scene) {
  game.Boot();
  Scenes::LoadNow(scene);
  game.RunFrames();
}

void PackTestArchive() {
  constexpr std::string_view kPhrase = "quince-harbour";
  // The same phrase is given to the setting and to the encryption below, since the tool can unpack
  // the archive only if the two agree.
  engine::Setting{"test_archive_pass_phrase"}.Override(kPhrase);
  engine::ZipWriter zip;
  zip.Add("tables/Level.csv", "1;Meadow;3");
  // This entry holds two lines on purpose of the check in the tour: unpacked, its record in
  // config.txt runs over two lines, and the name loses its folder and extension, becoming
  // "Weapon".
  zip.Add("tables/Weapon.csv", "101;Rifle\n102;Shotgun");
  zip.Add("ab_test.txt", "on");
  engine::WriteFile(engine::DataFolder() / "2.res",
                    Qel::Test::Encryption::EncryptData(zip.ToBytes(), kPhrase, "salt-of-the-sea!", "a-fresh-vector!!"));
}

void PackTargetBundle() {
  // The two bands have a radius of 0.52 against the body's 0.5, so they stand out from its surface
  // instead of being hidden inside it.
  engine::WriteFile(Qel::Loader::ResLoaderMgr::getBasePath("target/vodbarrel@barrel"),
                    engine::Bundle::Pack(engine::Data::ParseAll(R"(
path: Targets/Barrel
model:
  - {cylinder: {radius: 0.5, height: 1.3}, at: [0, 0.65, 0], colour: "#d9583b"}
  - {cylinder: {radius: 0.52, height: 0.08}, at: [0, 0.25, 0], colour: "#7a3a28"}
  - {cylinder: {radius: 0.52, height: 0.08}, at: [0, 1.05, 0], colour: "#7a3a28"}
)",
                                                                "barrel")));
}

// The lambda has no captures, because Tour stores a plain function pointer. Both files must lie in
// the data folder before ArchiveTools opens, as their results are checked only two frames after it
// loads.
const Tour kArchives("DevTools.Archives", [](Session& game) {
  game.Boot();
  PackTestArchive();
  PackTargetBundle();
  OpenToolScene(game, "ArchiveTools");
  game.RunFrames(2);
  game.Shot("devtools_archives");
  Expect(engine::ReadFile(engine::DataFolder() / "config.txt") ==
             "Level\t1;Meadow;3\nWeapon\t101;Rifle\n102;Shotgun\nab_test\ton\n",
         "the archive is unpacked into config.txt, one entry a record");
  Expect(engine::FileExists(UnzipTest::TargetFolder() / "ReadWritePath/Config/TableData.bin"),
         "the install archive is unpacked into the test folder");
  const auto tools = Scenes::FindFirst<Qel::Test::ReadAssetbundles>();
  Expect(tools->Placed().size() == 1 && tools->Placed().front()->Name() == "Barrel(Clone)",
         "the one target bundle of the data folder is loaded and placed");
  // The reference is taken before the wait and tests false once its object is destroyed. The 3.2
  // seconds leave a little room beyond the three that the crate is given.
  const auto crate = Scenes::Find("Crate");
  game.RunSeconds(3.2f);
  Expect(!crate, "the watched crate is gone after three seconds");
  game.RunSeconds(2);
  game.Shot("devtools_archives_after");
});

const Tour kEffectProfiler("DevTools.EffectProfiler", [](Session& game) {
  OpenToolScene(game, "EffectProfiler");
  const auto tool = Scenes::Find("PracticeSystemTool")->Get<TestPracticeSystemTool>();
  game.RunSeconds(TestPracticeSystemTool::kBeginDelay + 1);
  // Waits for the second report at least, and for one whose effect list is filled, so that the
  // picture shows an effect in play.
  game.WaitUntil("a burst plays",
                 [&] { return tool->Reports().size() >= 2 && !tool->Reports().back().mFxList.empty(); });
  game.RunFrames(6);
  game.Shot("devtools_effect_profiler");
  // The limit grows with the list and has one effect's time and ten seconds to spare: 12 effects
  // get 13 durations plus 10 seconds.
  game.WaitUntil(
      "every effect is measured", [&] { return !tool->ReportFile().empty(); },
      TestPracticeSystemTool::mEffectDuration * (tool->mEffectNames.size() + 1) + 10);
  const auto table = engine::ReadFile(tool->ReportFile());
  // The file's presence is checked first, because the loop below dereferences the table for each
  // report.
  Expect(table && tool->Reports().size() == tool->mEffectNames.size() && tool->mEffectNames.size() > 10,
         "the report has a row for every effect");
  const auto splash = std::ranges::find(tool->Reports(), "AnimalFallSplash", &EffectReport::effectName);
  Expect(splash != tool->Reports().end() && splash->totalPsCount == 3 && splash->maxParticleCount > 0,
         "the splash's three systems are counted, and the particles of one copy of them");
  for (const auto& report : tool->Reports()) {
    Expect(report.analyzeDone && report.fpsNum > 0 && report.minRenderTime > 1 && report.topFramesAvgRenderTime > 1,
           "each effect was loaded, played and measured: " + report.effectName);
    // The comma keeps a name from matching as the mere beginning of a longer one: "Fall," is not
    // found in "FallSplash,".
    Expect(table->find(report.effectName + ",") != std::string::npos, "each report is in the table");
  }
});

std::vector<std::filesystem::path> Pictures(const ScreenShot& tool) { return engine::ListFiles(tool.Folder()); }

const Tour kScreenshots("DevTools.Screenshots", [](Session& game) {
  using engine::InputFeed, engine::Key;
  game.options.drawEveryFrame = true;  // The tool's pictures are taken from the window.
  OpenToolScene(game, "ScreenshotTools");
  const auto tool = Scenes::FindFirst<ScreenShot>();
  Expect(!Scenes::FindFirst<ABTestSelect>(), "the grants leave when play begins");
  // Both keys go down before a frame runs, so the tool sees them together. They stay down for two
  // frames, and still exactly one picture may result.
  InputFeed::KeyChange(Key{'q'}, true);
  InputFeed::KeyChange(Key{'p'}, true);
  game.RunFrames(2);
  InputFeed::KeyChange(Key{'q'}, false);
  InputFeed::KeyChange(Key{'p'}, false);
  game.RunFrames(2);
  const auto pictures = Pictures(*tool);
  Expect(tool->IsShotButtonActive() && pictures.size() == 1, "Q and P together show the button and take one picture");
  const std::string name = pictures.front().filename().string();
  // The whole name has to match, so "1234567890img.png" passes, while a name with nine digits or a
  // further suffix fails.
  Expect(std::regex_match(name, std::regex("[0-9]{10}img\\.png")), "the picture is named by its time: " + name);
  const auto png = engine::ReadFile(pictures.front());
  // The hex escape ends at the P, which is no hex digit, so this compares the first four bytes of
  // the PNG signature.
  Expect(png && png->starts_with("\x89PNG"), "the picture is a PNG file");
  game.Shot("devtools_screenshot_button");

  InputFeed::KeyChange(Key{'q'}, true);
  game.RunFrames(2);
  InputFeed::KeyChange(Key{'q'}, false);
  Expect(!tool->IsShotButtonActive() && Pictures(*tool).size() == 1, "Q alone hides the button again");
  // The value is stored before the group is first shown, and the label "version:7" below is read
  // back from it.
  engine::Preferences::SetInt(corvane::ContrastTest::CONTRAST_TEST_KEY(), 7);
  const auto overlay = Scenes::FindFirst<ShowABTestCtrl>();
  const auto touch = [&](int fingers) {
    // Fingers 0, 1 and 2 land at 0.3, 0.5 and 0.7 of the width. Each keeps its own index and is
    // lifted where it went down, so the touches neither merge nor turn into drags.
    for (int finger = 0; finger < fingers; ++finger) InputFeed::FingerDown(finger, game.At(0.3f + finger * 0.2f, 0.3f));
    game.RunFrames(2);
    for (int finger = 0; finger < fingers; ++finger) InputFeed::FingerUp(finger, game.At(0.3f + finger * 0.2f, 0.3f));
    game.RunFrames(2);
  };
  // The case of two fingers has to come first, because the group stays on the screen once three
  // have shown it.
  touch(2);
  Expect(!overlay->IsShown(), "two fingers do not show the group");
  touch(3);
  Expect(overlay->IsShown() && overlay->Label() == "version:7", "three fingers show the group, and it stays");
  game.Shot("devtools_screenshot_group");
});

/// Holds a key down for that long.
void Hold(Session& game, std::initializer_list<engine::Key> keys, float seconds) {
  for (const engine::Key key : keys) engine::InputFeed::KeyChange(key, true);
  game.RunSeconds(seconds);
  // The keys come up after the time has passed, and the extra frame lets the scene notice the
  // release before the caller goes on.
  for (const engine::Key key : keys) engine::InputFeed::KeyChange(key, false);
  game.RunFrames();
}

/// Presses a button of the layout panel, at its place inside the panel's group.
void PressPanelButton(Session& game, float x, float y) {
  // The panel measures from the top left and the pointer from the bottom, so the height is turned
  // over. On a 1080 by 1920 screen the group starts at 340, 660; the button at 130, 100 is then
  // pressed at x = 340 + 130 + 100 = 570 and y = 1920 - (660 + 100 + 25) = 1135. The added 100 and
  // 25 move the press from the button's corner to its inside.
  const engine::Vec2 group{std::floor(engine::Screen::Width() / 2.0f) - 200,
                           std::floor(engine::Screen::Height() / 2.0f) - 300};
  game.Press({group.x + x + 100, engine::Screen::Height() - (group.y + y + 25)});
  game.Release();
  game.RunFrames(2);
}

// A file that is missing reads as empty text, so a search in it finds nothing and the caller's
// check fails with its own message.
std::string LayoutFile(std::string_view table) {
  return engine::ReadFile(corvane::ConfigEditor::Folder() / (std::string(table) + ".yaml")).value_or("");
}

const Tour kLayoutCamera("DevTools.LayoutCamera", [](Session& game) {
  using engine::Key;
  game.options.width = 1080;  // The panel is laid out for a wide screen.
  game.options.height = 1920;
  OpenToolScene(game, "LayoutCamera");
  const auto tool = Scenes::FindFirst<CameraMoveController>();
  const auto camera = Scenes::Find("Main Camera");
  game.Shot("devtools_layout_field");

  const engine::Vec3 start = camera->Position();
  // Pressed directly and not through Hold, which would release the key again: the line has to be
  // looked for while the camera is still flying.
  engine::InputFeed::KeyChange(Key{'w'}, true);
  game.RunFrames();
  const auto& lines = engine::DebugLines::Showing();
  Expect(lines.size() == 1 && lines[0].from.y > 1.5f && lines[0].to.y == camera->Position().y &&
             lines[0].colour == engine::Color(1, 0, 0, 1),
         "a red line is drawn from the flying camera down to where it lands");
  game.Shot("devtools_layout_ground_line");
  // W is still down from above, and this call releases it at its end. Up is held all the while,
  // and the tilt must remain at 0, which shows that flying takes precedence.
  Hold(game, {Key{'w'}, Key::Up}, 0.5f);
  Expect(camera->Position().z > start.z + 8 && std::abs(camera->LocalEuler().x) < 0.01f &&
             std::abs(camera->Position().y) < 0.1f,
         "W flies forward and lands on the ground, and the held Up arrow waits its turn");
  Hold(game, {Key::Down}, 0.5f);
  // Half a second tilts by 10 degrees, so the camera turns at 20 degrees a second. The sum works
  // out because the Up arrow held before left the tilt at 0.
  Expect(std::abs(camera->LocalEuler().x - 10) < 0.5f, "the Down arrow tilts the camera down");

  game.PressEscape();
  game.RunFrames(2);
  Expect(tool->mShowGui, "Escape shows the panel");
  Expect(!game.Sees("QUIT?"), "Escape does not ask whether to quit");
  game.Shot("devtools_layout_panel");

  // Refresh the group, then save the camera and the new targets from 10501 on.
  PressPanelButton(game, 130, 100);
  const auto group = Scenes::Find("TargetGroup");
  Expect(glm::distance(group->Position(), camera->Position() + tool->offsetVec) < 0.01f,
         "the target group moves to the camera");
  // The panel's fields hold text as typed, so the value is set as a string; it has to reach the
  // file as the number 0.35.
  tool->mShadowHeigh = "0.35";
  PressPanelButton(game, 280, 170);
  Expect(LayoutFile("Level").find("- {ID: 3, posX: ") != std::string::npos &&
             LayoutFile("Level").find("fov: 50, shadowPlane: 0.35}") != std::string::npos,
         "the camera pose of level 3 is handed over");

  tool->mTargetId = "10501";
  PressPanelButton(game, 250, 240);
  // Read once after the save, so these strings do not follow later saves; the check after the
  // second save reads the file anew.
  const std::string targets = LayoutFile("TargetData"), groups = LayoutFile("TargetGroup");
  Expect(targets.find("- {ID: 10501, ResourceName: \"Plate\"") != std::string::npos &&
             targets.find("- {ID: 10503, ResourceName: \"PlateLarge\"") != std::string::npos &&
             targets.find("voddistancesign") == std::string::npos,
         "the three plates get rows from 10501 on, and the distance sign none");
  Expect(groups.find("GroupID: 3, TargetID: 10501}") != std::string::npos &&
             groups.find("GroupID: 3, TargetID: 10503}") != std::string::npos,
         "each new plate joins level 3's target group");

  const auto large = group->Find("PlateLarge(Clone)");
  Expect(large->Get<TargetData>()->targetDataID == 10503, "the saved plate carries its new row's id");
  // A local position, because the rows store places relative to the group. The group has moved
  // along with the camera, and yet the row must say 44.
  large->SetLocalPosition({1.5f, 0, 44});
  // With the id field empty, the second save has no starting number to go by. The plate must be
  // recognised by the id it carries, so the row stays 10503 and only its place changes.
  tool->mTargetId = "";
  PressPanelButton(game, 250, 240);
  Expect(LayoutFile("TargetData")
                 .find("- {ID: 10503, ResourceName: \"PlateLarge\", Life: 1, PosX: 1.5, PosY: 0, "
                       "PosZ: 44") != std::string::npos,
         "a second save hands over the new place of a plate saved in the first");
  game.PressEscape();
  game.RunFrames(2);
  Expect(!tool->mShowGui, "Escape hides the panel");
});

const Tour kTestScripts("DevTools.TestScripts", [](Session& game) {
  OpenToolScene(game, "TestScripts");
  game.RunFrames(2);
  game.Shot("devtools_test_scripts");

  const auto girl = Scenes::Find("Girl")->Get<engine::Animator>();
  const auto flash = [&](std::string_view arm) {
    return girl->Object().Find("Body/" + std::string(arm) + "/Gun/Flash");
  };
  // The two waits rely on the order of the shots: at the left hand's flash, the right one must
  // still be dark.
  game.WaitUntil("the left hand's shot", [&] { return flash("ArmL")->IsActiveInScene(); }, 1);
  Expect(girl->CurrentState(testGirl::kLeftHandLayer).Is("leftFire") && girl->IsIn("idle") &&
             !flash("ArmR")->IsActiveInScene(),
         "the left hand fires in its own layer while the body goes on breathing");
  game.Shot("devtools_test_scripts_left_hand");
  game.WaitUntil("the right hand's shot", [&] { return flash("ArmR")->IsActiveInScene(); }, 1);
  Expect(girl->CurrentState(testGirl::kRightHandLayer).Is("rightFire"), "and then the right hand in its layer");

  const auto bar = Scenes::FindFirst<engine::Slider>();
  game.Tap("Stop4");
  game.RunSeconds(1.5f);
  // The comparison is exact, so the glide has to end on the stop itself and not merely near it.
  Expect(bar->Value() == 0.75f, "the fourth stop's button glides the bar to three quarters");
  const auto handle = engine::ScreenCenter(*bar->Object().Find("Handle"));
  // The drag covers a tenth of the screen's width to the left, wherever the handle is. Whether
  // that carries it past the midpoint to the next stop depends on the bar's length, so both
  // neighbours are accepted.
  game.Drag(handle, handle - engine::Vec2(game.At(0.1f, 0).x, 0));
  game.RunSeconds(1.5f);
  Expect(bar->Value() == 0.5f || bar->Value() == 0.75f, "a bar let go between stops settles on one");

  const auto cube = Scenes::Find("Cube");
  const engine::Quat start = cube->LocalRotation();
  for (int turn = 0; turn < 4; ++turn) game.Tap("TURN");
  // Compared by angle and not by component, because a full turn can leave the quaternion with its
  // signs reversed although the rotation is the same.
  Expect(engine::Angle(cube->LocalRotation(), start) < 0.01f, "four quarter turns bring the cube back");
  engine::InputFeed::KeyChange(engine::Key{'a'}, true);
  game.RunFrames(2);
  engine::InputFeed::KeyChange(engine::Key{'a'}, false);
  game.RunSeconds(0.2f);
  // Looks at the cube in mid-animation: after 0.2 seconds it may still be small or already a
  // little too large, hence the wide range. Its final size is checked 0.6 seconds later.
  Expect(cube->LocalScale().x > 0.3f && cube->LocalScale().x < 1.2f, "A pops the cube in");
  game.RunSeconds(0.6f);
  Expect(std::abs(cube->LocalScale().x - 1) < 0.01f, "and it settles at its own size");

  std::vector<engine::Key> shows;
  for (const engine::Key enter : {engine::Key::Return, engine::Key::KeypadEnter}) {
    // Each round records its own key, so the list tells which press started the show: Return must
    // add nothing and the keypad's Enter exactly one entry. The listener holds a reference to the
    // local list and is removed at the end of the round, before the next key is tried.
    engine::Bus::Listen(TestScript::kOpeningShow, cube.Get(), [&shows, enter] { shows.push_back(enter); });
    engine::InputFeed::KeyChange(enter, true);
    game.RunFrames(2);
    engine::InputFeed::KeyChange(enter, false);
    game.RunFrames(2);
    engine::Bus::Remove(TestScript::kOpeningShow, cube.Get());
  }
  Expect(shows == std::vector{engine::Key::KeypadEnter}, "only the keypad's Enter starts the opening show");

  const auto father = Scenes::Find("Crates/Father");
  const float height = father->Position().y;
  game.Tap("FALL");
  game.RunSeconds(1);
  Expect(father->Position().y < height - 1, "the crates fall once their physics is on");
  game.Shot("devtools_test_scripts_after");
  Scenes::FindFirst<TestRagdollCtrl>()->Reset();
  game.RunFrames(2);
  Expect(std::abs(father->Position().y - height) < 0.01f, "reset puts them back");
});

const Tour kForceTest("DevTools.ForceTest", [](Session& game) {
  OpenToolScene(game, "ForceTest");
  game.RunFrames(2);
  const auto ball = Scenes::Find("Ball");
  const auto flag = Scenes::Find("Flag");
  // Measured while the ball is at rest, as the distance that the flag must keep once the ball is
  // moving.
  const float flagAbove = flag->Position().y - ball->Position().y;
  // This tool's force and reset buttons are pressed by place, 100 and 300 pixels below the top
  // edge; the thermal button is found by its label.
  game.Press({100, engine::Screen::Height() - 100.0f});
  game.Release();
  game.RunSeconds(0.5f);
  Expect(ball->Position().z > 1, "the force sends the ball along");
  Expect(std::abs(flag->Position().z - ball->Position().z) < 0.01f &&
             std::abs(flag->Position().y - ball->Position().y - flagAbove) < 0.01f,
         "the flag keeps its place above the ball");

  const auto thermal = Scenes::Find("Camera")->Get<ThermalTest>();
  Expect(!thermal->IsEnabled(), "the thermal view starts off");
  game.Tap("THERMAL");
  Expect(thermal->IsEnabled(), "its button turns the thermal view on");
  game.Shot("devtools_force_test");
  game.Tap("THERMAL");
  Expect(!thermal->IsEnabled(), "and off again");
  game.Press({100, engine::Screen::Height() - 300.0f});
  game.Release();
  game.RunFrames(2);
  Expect(glm::distance(ball->Position(), engine::Vec3(0, 0.5f, 0)) < 0.05f, "Reset brings the ball back");
});

const Tour kStadiumProfiler("DevTools.StadiumProfiler", [](Session& game) {
  OpenToolScene(game, "StadiumProfiler");
  game.RunFrames(2);
  game.Shot("devtools_stadium_profiler");
  const auto stands = Scenes::Find("Stadium/Stands");
  // Once the merged model exists, a row's own renderer has to be off, or the row would be drawn
  // twice.
  Expect(stands->Find("StaticBatch") && !stands->Find("Row1")->Get<engine::ModelRenderer>()->IsEnabled(),
         "the stands' rows are merged into one model");
  Expect(game.Sees("_MaskTex") && game.Sees("=================") && game.Sees("Goals"),
         "a toggle for each texture slot, a separator and a toggle for each part");
  game.Tap("Stands");
  // The merged model hangs below the stands, so switching the parent off takes it along.
  Expect(!stands->IsActive(), "switching a part off hides it, merged as it is");
  game.Shot("devtools_stadium_profiler_no_stands");
  game.Tap("Stands");
  Expect(stands->IsActive(), "and switching it on shows it again");
});

const Tour kEnemyTest("DevTools.EnemyTest", [](Session& game) {
  OpenToolScene(game, "EnemyTest");
  const auto monster = Scenes::FindFirst<EnemyTest>();
  const auto agent = monster->Get<engine::NavAgent>();
  AnimationPlayer& behaviour = *monster;
  const auto shot = std::make_shared<ShootResult>();
  // Three cases: a hit delays nothing and gives 0, death by a shot gives 5, and death without a
  // shot gives 0.
  Expect(behaviour.hit(shot, nullptr, 1, {}) == 0 && behaviour.death(shot, nullptr) == 5 &&
             behaviour.death(nullptr, nullptr) == 0,
         "as a target, the monster reacts to no hit and takes 5 seconds to die of a shot");
  game.RunFrames(2);
  game.Shot("devtools_enemy_test");
  const auto colour = [](std::string_view marker) {
    return Scenes::Find(marker)->Get<engine::ModelRenderer>()->GivenMaterial()->GetColor();
  };
  // The markers carry the answer as their colour: blue for a point that can be reached, red for
  // one that cannot.
  Expect(colour("Markers/OnTheCrate") == engine::Color(0, 0, 1, 1) &&
             colour("Markers/InTheGap") == engine::Color(1, 0, 0, 1),
         "a point on the crate can be walked to, and one in the gap cannot");
  float highest = -10;
  bool leapt = false;
  for (const int step : {1, 2, 3}) {
    game.WaitUntil(
        "the monster sets off for its next point",
        [&] {
          // Height and leap are gathered inside the condition, which is evaluated while the
          // monster is under way. A look after the wait would find it standing at a point and miss
          // the jump.
          highest = std::max(highest, monster->Object().Position().y);
          leapt = leapt || agent->IsOnOffMeshLink();
          return monster->StepIndex() == step;
        },
        40);
    if (step == 2) game.Shot("devtools_enemy_test_crate");
  }
  Expect(leapt && highest > 3.2f, "the monster leaps along the links up onto the crates");
  // The index runs 1, 2, 3 and then back to 0; the way back gets a longer limit of 60 seconds.
  // Waiting for 1 once more makes sure that step 0 is over before the height is read.
  game.WaitUntil("it goes round to the yard again", [&] { return monster->StepIndex() == 0; }, 60);
  game.WaitUntil("and sets off once more", [&] { return monster->StepIndex() == 1; }, 40);
  Expect(monster->Object().Position().y < -4, "it came back down to the yard");
});

const Tour kJumpTest("DevTools.JumpTest", [](Session& game) {
  OpenToolScene(game, "Basic");
  game.Shot("devtools_jump_basic");
  // Both buttons lie 50 pixels below the top edge, next at x = 50 and pre at x = 150.
  const auto press = [&](float x) {
    game.Press({x, engine::Screen::Height() - 50.0f});
    game.Release();
  };
  press(50);
  // The next press is meant for the newly loaded scene, so it has to wait until that scene is
  // there.
  game.WaitForScene("Empty");
  game.Shot("devtools_jump_empty");
  press(150);
  game.WaitForScene("Basic");
  Expect(Scenes::ActiveName() == "Basic", "next loads the empty scene and pre the basic one");
});

const Tour kAnimalTests("DevTools.AnimalTests", [](Session& game) {
  OpenToolScene(game, "AnimalTests");
  game.RunSeconds(0.5f);
  game.Shot("devtools_animals");
  const auto animator = Scenes::Find("Deer/Model")->Get<engine::Animator>();
  game.Tap("WALK");
  // An exact comparison holds here because the number is stored and read back without any
  // arithmetic.
  Expect(animator->GetFloat("MoveSpeed") == 0.0001f, "walking asks for a speed just above nothing");
  game.Tap("ALERT");
  Expect(animator->GetInt("State") == 2 && animator->GetInt("ChildState") == 1, "the alert's first idle is asked for");
  game.RunSeconds(1);
  game.Shot("devtools_animals_alert");
  game.Tap("RESET");
  // After a reset the speed is -1 and not 0, which sets it apart from the tiny positive speed of
  // walking.
  Expect(animator->GetInt("State") == 0 && animator->GetFloat("MoveSpeed") == -1, "reset clears the state");

  const auto tester = Scenes::FindFirst<Test02>();
  const auto torso = Scenes::Find("Deer/Model/Torso");
  const auto camera = engine::Camera::Main();
  // The torso's place is projected onto the screen, so the same point serves for the query and for
  // the tap, wherever the camera stands.
  const engine::Vec2 onTheDeer = camera->WorldToScreen(torso->Position());
  Expect(tester->PartAt(onTheDeer).has_value(), "the pointer finds the deer's body");
  // Heights count from the bottom, so 0.95 is close to the top edge, well clear of the animal.
  Expect(!tester->PartAt(game.At(0.5f, 0.95f)), "and the sky is no part of it");
  game.TapAt(onTheDeer);
  game.RunSeconds(0.3f);
  game.Shot("devtools_animals_knocked");
  game.Tap("STAND UP");
  game.RunSeconds(1);
  Expect(animator->IsEnabled(), "standing up gives the animal its state machine back");
});

}  // namespace
}  // namespace playtest
