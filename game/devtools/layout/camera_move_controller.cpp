/*
 * Flies a camera by keyboard, drops it onto the ground, and turns its pose and the targets placed
 * in mTargetGroup into table rows for ConfigEditor. Each frame handles the keys, while the panel
 * drawn in OnDebugDraw starts the placing and the two saves. SaveTargets sends targets that have
 * an id to ModifyTargetData and the others to SaveTargetData. Rows made here are remembered in
 * madeTargets and madeGroups, so that later saves can find them and give out no id twice. Bad
 * numbers throw, and the panel logs the failure.
 */
#include "game/devtools/layout/camera_move_controller.h"

#include <imgui.h>

#include <cmath>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/debug/debug_lines.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/routine/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/layout/config_editor.h"
#include "game/targets/model/target_data.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/system/quit_view.h"

namespace {

using corvane::TargetDataDefine;
using corvane::TargetGroupDefine;
using engine::Input;
using engine::Key;

constexpr std::string_view kClone = "(Clone)";
constexpr engine::Color kGroundLineColour{1, 0, 0, 1};
/// Where the game's target templates live; a target's name without "(Clone)" is its template's last step.
constexpr std::array kTemplateFolders = {"Prefabs/Targets/", "Prefabs/Targets/Normal/", "Prefabs/Targets/Animal/"};

struct Flight {
  Key key;
  engine::Vec3 move;
  engine::Vec2 turn;  // Pitch and yaw; up and left are negative.
};

// Fly takes the first entry whose key is held, so one key acts at a time and the moves win over
// the turns.
const std::array kFlights = {
    Flight{Key{'w'}, engine::kForward, {}}, Flight{Key{'s'}, -engine::kForward, {}},
    Flight{Key{'a'}, -engine::kRight, {}},  Flight{Key{'d'}, engine::kRight, {}},
    Flight{Key::Up, {}, {-1, 0}},           Flight{Key::Down, {}, {1, 0}},
    Flight{Key::Left, {}, {0, -1}},         Flight{Key::Right, {}, {0, 1}},
};

bool TemplateExists(std::string_view name) {
  return std::ranges::any_of(kTemplateFolders, [&](const char* folder) {
    return engine::Resources::Exists(engine::ObjectTemplate::kKind, std::string(folder) + std::string(name));
  });
}

/// The whole text as a whole number; an error that stops the save otherwise.
int WholeNumber(std::string_view text, std::string_view what) {
  const auto number = engine::ParseInt(text);
  if (!number) throw std::invalid_argument(engine::Format("The {0} \"{1}\" is no whole number", what, text));
  return *number;
}

}  // namespace

ENGINE_REGISTER(CameraMoveController, RefreshTargets, SaveCamera, SaveTargets);

// The constant is 20 times the tangent of 25 degrees, half the height seen at distance 20 with a
// field of 50. So 50 gives 1, 90 gives about 0.47 and 25 about 2.1. A field of 0 would divide by
// zero, hence the early return.
float CameraMoveController::GetAspectFromFov(int destFov) {
  constexpr float kDistance = 20, kHalfHeightAtFifty = 9.326154f, kRadiansPerDegree = 0.017453292f;
  if (destFov == 0) return 1;
  return kHalfHeightAtFifty / (std::tan(static_cast<float>(destFov) * 0.5f * kRadiansPerDegree) * kDistance);
}

void CameraMoveController::OnFirstFrame() {
  if (!layoutScene) return Destroy();
  // Escape belongs to the panel while a layout is made, not to the question whether to quit.
  for (const auto& quit : engine::Scenes::FindAll<QuitView>(engine::Inactive::Include)) {
    // Views that were already off are not recorded, so OnDestroy does not switch them on.
    if (!quit->IsEnabled()) continue;
    quit->SetEnabled(false);
    silencedQuits.emplace_back(quit.Get());
  }
}

void CameraMoveController::OnDestroy() {
  for (const auto& quit : silencedQuits) {
    // A view may have gone away since the first frame.
    if (quit) quit->SetEnabled(true);
  }
}

void CameraMoveController::OnFrame() {
  if (Input::KeyReleased(Key{'q'})) engine::Time::SetScale(engine::Time::Scale() == 0 ? 1 : 0);
  if (Input::KeyReleased(Key::Escape)) mShowGui = !mShowGui;
  // Snaps only in frames with a flight key held, so an idle camera is left where it was put.
  if (Fly()) SnapToGround();
}

bool CameraMoveController::Fly() {
  const auto flight = std::ranges::find_if(kFlights, [](const Flight& f) { return Input::KeyHeld(f.key); });
  if (flight == kFlights.end()) return false;
  // Unscaled time keeps the camera flying while Q has stopped the game's clock.
  const float seconds = engine::Time::UnscaledDelta();
  engine::SceneObject& camera = Object();
  camera.Translate(flight->move * (moveSpeed * seconds), engine::Space::Local);
  const engine::Vec3 euler = camera.LocalEuler();
  // Roll is written as 0, so no sideways tilt builds up over many turns.
  camera.SetLocalEuler(
      {euler.x + flight->turn.x * rotateSpeed * seconds, euler.y + flight->turn.y * rotateSpeed * seconds, 0});
  return true;
}

void CameraMoveController::SnapToGround() {
  constexpr float kRayStartHeight = 100, kRayLength = 1000;
  engine::SceneObject& camera = Object();
  const engine::Vec3 position = camera.Position();
  // Starting 100 above the camera also finds ground that it has sunk below: from y 5 the ray runs
  // from 105 down to -895.
  const engine::Ray down{position + engine::Vec3(0, kRayStartHeight, 0), -engine::kUp};
  const auto hit = engine::Physics::Raycast(down, kRayLength, engine::LayerMask::Of({"Ground"}));
  if (!hit) return;
  // Seen from the camera itself the line is a point; the layout scene's overview shows it.
  engine::DebugLines::Draw(position, hit->point, kGroundLineColour);
  // Only the height changes, and the camera ends exactly on the ground. Without a hit it stays
  // where it is.
  camera.SetPosition({position.x, hit->point.y, position.z});
}

void CameraMoveController::RefreshTargets() {
  if (!mTargetGroup) return;
  // The offset is added along the world's axes and does not turn with the camera.
  mTargetGroup->SetPosition(Object().Position() + offsetVec);
  mTargetGroup->SetLocalEuler(Object().LocalEuler());
}

void CameraMoveController::SaveCamera() {
  const auto* loaded = Tables().GetLevelByID(mLevelID);
  if (!loaded) return;
  // Works on a copy, so fields not set below keep their loaded values and the game's own row stays
  // as it was.
  corvane::LevelDefine row = *loaded;
  const engine::Vec3 position = Object().Position(), angles = Object().LocalEuler();
  std::tie(row.posX, row.posY, row.posZ) = std::tuple(position.x, position.y, position.z);
  // Angles come back from a rotation with noise in their last digits, which a table should not keep.
  const auto tidy = [](float degrees) { return std::round(degrees * 1e4f) / 1e4f; };
  std::tie(row.rotX, row.rotY, row.rotZ) = std::tuple(tidy(angles.x), tidy(angles.y), tidy(angles.z));
  // Throws on bad text before anything is handed over, whereas an unreadable shadow height becomes
  // 0.
  row.fov = WholeNumber(mFov, "field of view");
  row.shadowPlane = engine::ParseFloat(mShadowHeigh).value_or(0);
  corvane::ConfigEditor::ModifyLevelData(row);
}

void CameraMoveController::SaveTargets() {
  // An empty field means 0: existing rows are refreshed and no new ones are made.
  const int firstNewId = mTargetId.empty() ? 0 : WholeNumber(mTargetId, "target id");
  // A typed id below kFirstTargetId ends the whole save, the refresh of existing rows included.
  if (!mTargetId.empty() && firstNewId < kFirstTargetId) return;
  saveTargetIndex = 0;
  std::vector<TargetDataDefine> targets;
  std::vector<TargetGroupDefine> groups;
  for (const auto& target : engine::Scenes::FindAll<TargetData>()) {
    if (target->targetDataID > 0) {
      ModifyTargetData(*target, targets);
    } else if (firstNewId > 0) {
      // The index moves on inside the call, so a target that is skipped for its name leaves no
      // gap: from 10050 the first two saved targets get 10050 and 10051.
      SaveTargetData(*target, firstNewId + saveTargetIndex, targets, groups);
    }
  }
  corvane::ConfigEditor::ModifyTargetData2Excel(targets, groups);
}

std::optional<std::string> CameraMoveController::SavedTemplate(const TargetData& target) const {
  const engine::SceneObject& object = target.Object();
  // The parent is matched by name, not by identity, and only direct children of the group count.
  if (!mTargetGroup || !object.Parent() || object.Parent()->Name() != mTargetGroup->Name()) return std::nullopt;
  // Everything from the marker on is dropped, so "Deer(Clone)" and "Deer(Clone) 2" both come from
  // the template "Deer". An object without the marker is not saved.
  const size_t clone = object.Name().find(kClone);
  if (clone == std::string::npos) return std::nullopt;
  std::string name = object.Name().substr(0, clone);
  if (IsDistancesign(name) || !TemplateExists(name)) return std::nullopt;
  return name;
}

void CameraMoveController::WritePose(const engine::SceneObject& target, TargetDataDefine& row) const {
  const engine::Vec3 at = target.LocalPosition();
  row.PosX = at.x;
  row.PosY = at.y;
  // Depth is stored without the field-of-view factor: z 30 at an aspect of 2 is written as 15. The
  // position is relative to the group, so moving the whole group does not change the rows.
  row.PosZ = at.z / fovAspect;
  // The row has a single scale, taken from x, so a target scaled unevenly loses its other two
  // values.
  row.Scale = target.LocalScale().x;
}

// The caller here only tests the result for null. A pointer into madeTargets goes stale when a row
// is added, and writing through one from the tables would change the game's loaded data.
TargetDataDefine* CameraMoveController::FindTargetRow(int id) {
  const auto made = std::ranges::find(madeTargets, id, &TargetDataDefine::ID);
  if (made != madeTargets.end()) return &*made;
  return const_cast<TargetDataDefine*>(Tables().GetTargetDataByID(id));
}

void CameraMoveController::ModifyTargetData(TargetData& target, std::vector<TargetDataDefine>& targets) {
  if (target.targetDataID == 0 || !SavedTemplate(target)) return;
  // A target saved earlier by this tool has its row among the made ones; the others are copied, since the loaded
  // tables are the game's.
  const auto made = std::ranges::find(madeTargets, target.targetDataID, &TargetDataDefine::ID);
  TargetDataDefine row;
  if (made != madeTargets.end()) {
    row = *made;
  } else if (const auto* loaded = Tables().GetTargetDataByID(target.targetDataID)) {
    row = *loaded;
  } else {
    // An id without a row in either place is skipped.
    return;
  }
  WritePose(target.Object(), row);
  // Written back so that the remembered row matches what was handed over.
  if (made != madeTargets.end()) *made = row;
  targets.push_back(row);
}

// Each level owns a block of group ids: level 12 has 120000 to 129999, and its first id is 120001.
// The candidate is raised past every id of the block in the tables and in madeGroups, so with
// 120001 and 120005 present the result is 120006. The rows may come in any order.
int CameraMoveController::NextGroupId() {
  const int blockStart = mLevelID * kGroupBlock, blockEnd = blockStart + kGroupBlock - 1;
  if (lastTargetGroupID == 0) lastTargetGroupID = blockStart;
  int candidate = lastTargetGroupID + 1;
  const auto raise = [&](int id) {
    if (id >= blockStart && id <= blockEnd && id >= candidate) candidate = id + 1;
  };
  for (const auto& row : Tables().TargetGroup) raise(row.ID);
  for (const auto& row : madeGroups) raise(row.ID);
  return lastTargetGroupID = candidate;
}

void CameraMoveController::SaveTargetData(TargetData& target, int id, std::vector<TargetDataDefine>& targets,
                                          std::vector<TargetGroupDefine>& groups) {
  const auto name = SavedTemplate(target);
  if (!name) return;
  // Returns before the index moves, so the new targets that follow try the same id and stop here
  // too.
  if (FindTargetRow(id)) {
    engine::LogError("The target id {} is taken, so {} and the new targets after it are not saved", id,
                     target.Object().Path());
    return;
  }
  TargetDataDefine row{.ID = id, .ResourceName = *name, .Life = 1, .CtrlAniSpeed = 1};
  WritePose(target.Object(), row);
  ++saveTargetIndex;
  const auto inGroup = [&](const TargetGroupDefine& group) {
    return group.GroupID == mLevelID && group.TargetID == id;
  };
  // A group row that already names this id for the level ends the call before any row is kept. The
  // index has moved on by then, so the next target tries the following id.
  if (std::ranges::any_of(Tables().TargetGroup, inGroup) || std::ranges::any_of(madeGroups, inGroup)) return;
  const TargetGroupDefine group{.ID = NextGroupId(), .GroupID = mLevelID, .TargetID = id};
  // From now on the target counts as an existing one, and the next save refreshes its row through
  // ModifyTargetData instead of making a second.
  target.targetDataID = id;
  madeTargets.push_back(row);
  madeGroups.push_back(group);
  targets.push_back(row);
  groups.push_back(group);
}

void CameraMoveController::OnDebugDraw() {
  if (!mShowGui) return;
  constexpr float kTextSize = 30;
  constexpr float kButtonTextSize = 26;  // So that a label fits its 200 pixels.
  // Whole pixels near the centre of the screen: at 1920 by 1080 the panel starts at 760, 240.
  const engine::Vec2 group{std::floor(engine::Screen::Width() / 2.0f) - 200,
                           std::floor(engine::Screen::Height() / 2.0f) - 300};
  const auto area = [&](float x, float y, float width, float height) {
    return engine::Rect{group.x + x, group.y + y, width, height};
  };
  const auto field = [&](const char* id, std::string& text, engine::Rect at) {
    // Zero-filled because copy adds no terminator; one byte is held back for it, which leaves 63
    // characters.
    char buffer[64] = {};
    text.copy(buffer, sizeof buffer - 1);
    ImGui::SetCursorScreenPos({at.x, at.y});
    ImGui::SetWindowFontScale(kTextSize / engine::DebugWidgets::kTextSize);
    ImGui::SetNextItemWidth(at.width);
    if (ImGui::InputText(id, buffer, sizeof buffer)) text = buffer;
    // The scale belongs to the whole window, so it is put back for whatever is drawn next.
    ImGui::SetWindowFontScale(1);
  };
  // Catches what WholeNumber throws on bad input, so a failed save becomes a log entry and drawing
  // goes on.
  const auto guarded = [](auto&& save) {
    try {
      save();
    } catch (const std::exception& failure) {
      engine::LogError("{}", failure.what());
    }
  };

  const engine::Vec3 at = Object().Position(), angles = Object().LocalEuler();
  const engine::Rect box = area(0, 0, 500, 300);
  // Added to the draw list first, so that the text and buttons lie on top of it.
  ImGui::GetWindowDrawList()->AddRectFilled({box.x, box.y}, {box.x + box.width, box.y + box.height},
                                            IM_COL32(29, 43, 74, 200), 6);
  engine::DebugWidgets::Label(
      area(10, 10, 480, 80),
      engine::Format(Translated("Camera position X:{0:F2} Y:{1:F2} Z:{2:F2}\nCamera angles X:{3:F2} Y:{4:F2} Z:{5:F2}"),
                     at.x, at.y, at.z, angles.x, angles.y, angles.z),
      kTextSize * 0.7f);
  if (engine::DebugWidgets::Button(area(130, 100, 200, 50), Translated("Place targets"), kButtonTextSize))
    RefreshTargets();
  field("##fov", mFov, area(80, 170, 50, 50));
  field("##shadow", mShadowHeigh, area(140, 170, 120, 50));
  if (engine::DebugWidgets::Button(area(280, 170, 200, 50), Translated("Save camera"), kButtonTextSize))
    guarded([this] { SaveCamera(); });
  field("##targetId", mTargetId, area(80, 240, 150, 50));
  if (engine::DebugWidgets::Button(area(250, 240, 200, 50), Translated("Save targets"), kButtonTextSize))
    guarded([this] { SaveTargets(); });
}
