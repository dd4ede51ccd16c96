/*
 * Holds the run time and edge arrow calculations that both wave displays share.
 */
#include "game/hud/waves/wave_markers.h"

#include "engine/render/camera.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_object.h"

float RunSeconds(TargetObject& target) {
  const float speed = target.m_targetData->CtrlAniSpeed * target.animSpeedRatio;
  // A length of 6 at speed 1.5 and ratio 2 takes 2 seconds.
  return speed == 0 ? 0 : target.GetAniLenth() / speed;
}

bool PointFromEdge(engine::SceneObject& arrow, engine::SceneObject& label, const TargetObject& target,
                   engine::Vec2 reference) {
  const engine::Ref<engine::Camera> camera = BattleDataSource::Instance().mainCamera;
  if (!camera || !target.ArrowRoot()) return false;
  const engine::Vec3 seen = camera->WorldToViewport(target.ArrowRoot()->Position());
  // Only the sideways position counts. The callers also take false, as given without a camera or
  // arrow root, as a reason to hide the arrow.
  if (seen.x > 0 && seen.x < 1) return false;
  const bool left = seen.x <= 0;
  const engine::Vec3 turn{0, left ? 0 : 180, 0};
  arrow.SetLocalEuler(turn);
  // The second half turn undoes the mirroring the label gets from the arrow.
  label.SetLocalEuler(turn);
  // On 640 by 1136, a target seen at (1.2, 0.75) puts the arrow at (320, 284).
  arrow.SetLocalPosition({reference.x * (left ? -0.5f : 0.5f), reference.y * (seen.y - 0.5f), 0});
  return true;
}
