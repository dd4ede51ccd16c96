#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/debug/debug_widgets.h"
#include "engine/scene/component.h"
#include "game/data/tables/target_rows.h"

class TargetData;

/// A level-layout tool on a camera: the designer flies over the field with W, A, S, D and the arrows, snaps to the
/// ground, lines the level's target group up with the view, and writes the camera pose and the placed targets into
/// table rows. Escape shows its panel. Outside a layout scene, which says so, it removes itself on its first frame.
class CameraMoveController : public engine::Component, public engine::DebugDrawn {
 public:
  static constexpr int kFirstTargetId = 10001;
  static constexpr int kGroupBlock = 10000;

  /// How much farther something must stand to look as large as it does at 50 degrees. 1 for a field of 0.
  static float GetAspectFromFov(int destFov);
  static float GetRealFov(float distance) { return 100 / distance * 14; }
  /// Distance signs, which are never saved.
  static bool IsDistancesign(std::string_view name) { return name.find('@') != std::string_view::npos; }

  /// Puts the target group where the camera looks.
  void RefreshTargets();
  /// Writes the camera pose of `mLevelID` into its row and hands the row over.
  void SaveCamera();
  /// Refreshes the rows of the targets that have one, makes rows for new ones from `mTargetId` on, and hands both
  /// lists over.
  void SaveTargets();

  void ModifyTargetData(TargetData& target, std::vector<corvane::TargetDataDefine>& targets);
  void SaveTargetData(TargetData& target, int id, std::vector<corvane::TargetDataDefine>& targets,
                      std::vector<corvane::TargetGroupDefine>& groups);

  void OnDebugDraw() override;

  float moveSpeed = 20;
  float rotateSpeed = 20;
  engine::Ref<engine::SceneObject> mTargetGroup;
  engine::Vec3 offsetVec;
  int mLevelID = 0;
  std::string mTargetId;
  std::string mFov = "50";
  /// A label until a height is typed in, which saves as 0.
  std::string mShadowHeigh = "Shadow height";
  bool mShowGui = false;
  float fovAspect = 1;
  /// A layout scene sets this, so that the tool stays.
  bool layoutScene = false;
  int saveTargetIndex = 0;
  int lastTargetGroupID = 0;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  ENGINE_COMPONENT(CameraMoveController, moveSpeed, rotateSpeed, mTargetGroup, offsetVec, mLevelID, mTargetId, mFov,
                   mShadowHeigh, fovAspect, layoutScene);

  /// The template name of a target that may be saved: it stands in the group and comes from a target template.
  std::optional<std::string> SavedTemplate(const TargetData& target) const;
  void WritePose(const engine::SceneObject& target, corvane::TargetDataDefine& row) const;
  bool Fly();
  void SnapToGround();
  int NextGroupId();
  corvane::TargetDataDefine* FindTargetRow(int id);

  /// What earlier saves made, which the loaded tables do not hold.
  std::vector<corvane::TargetDataDefine> madeTargets;
  std::vector<corvane::TargetGroupDefine> madeGroups;
  std::vector<engine::Ref<engine::Component>> silencedQuits;
};
