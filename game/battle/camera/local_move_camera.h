#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/core/common_defines.h"

namespace engine {
class Camera;
}

class ArrowObject;
class DelayDisable;
class TargetManager;
class TargetObject;
struct ShootData;
struct ShootResult;

/// The camera that flies with a shot. Whether or not its view is shown, it also plays the impact, and it ends the
/// turn when it is done.
///
/// local_move_camera.cpp holds the flight's end, and local_move_camera_tracks.cpp the ways of following it.
class LocalMoveCamera : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;
  using Shot = std::shared_ptr<ShootData>;

  enum class status { None, Track, Focus };
  enum class TrackMethod { Invalid, FollowHalf, Follow, Look };

  /// Follows a shot, unless the last one has not been reset. `followActive` allows the close-ups at its end.
  void OnTrackEx(Shot data, ObjectRef arrowHeadTrans, engine::Ref<TargetManager> targetMgr, bool followActive);
  /// Follows a flight given by its points and speed, above ground of `max_height` and hardly beyond depth `MaxDis`.
  void OnTrackEx(float fVelocity, float max_height, ObjectRef arrowHeadTrans, engine::Vec3 startPos,
                 engine::Vec3 destPos, engine::Vec3 destPosWind, float MaxDis);
  /// The flight is over. `target` is empty after a miss.
  void OnCollision(engine::Ref<TargetObject> target, engine::Ref<ArrowObject> arrow, Shot data,
                   engine::Ref<TargetManager> targetMgr);
  /// Cuts from the shooter's side to the target, once a shot.
  void CloseUpShot(engine::Vec3 offset, const ShootData& sd);
  /// The effect and sound of hitting a surface.
  void playMaterialSE(const ShootData& shootData, ArrowObject& arrowObj, EnvMaterials targetMat);
  /// Dwells on a miss before it ends the turn.
  engine::Routine coUpdateMiss(Shot data, engine::Ref<ArrowObject> arrowObj, EnvMaterials hitted, HitObjectType objType,
                               float max_dis_target_offset);
  static void attachToField(engine::Ref<ArrowObject> ao);
  void PlayEffect();
  void OnReset();
  void SetOriginalPos() { original_world_Pos = Object().Position(); }

  /// Two ways of following that no shot picks by itself.
  engine::Routine coMoveUpdateParallel();
  engine::Routine coMoveUpdate1();

  engine::Ref<engine::Camera> curCamera() const { return m_camera; }

  engine::Action<> CameraTrackFinished;
  status curStatus = status::None;

 private:
  ENGINE_COMPONENT(LocalMoveCamera, m_startAddHeight, m_startSide_MinRange, m_startSideRange, m_destAddHeight,
                   m_destSideRange, chaseScale, impactScatter, watchesBreakage, trackBulletEffect);

  using TrackRoutine = engine::Routine (LocalMoveCamera::*)();

  void OnCreate() override;

  // Following.
  TrackRoutine HandleTrackEx() const;
  TrackRoutine HandleTrackExAnimal();
  engine::Routine coMoveUpdateLook();
  engine::Routine coMoveUpdateFollowHalf();
  engine::Routine coMoveUpdateFollow();
  engine::Routine coMoveUpdateFollow1();
  engine::Routine coMoveUpdate(float MaxDis);
  engine::Vec3 RandomStartOffset() const;
  engine::Vec3 RandomDestOffset() const;
  /// `offset` is in the shot's frame: x to the right of its line and z along it.
  engine::Vec3 Beside(engine::Vec3 point, engine::Vec3 offset) const;
  engine::Vec3 Chasing(engine::Vec3 point, engine::Vec3 offset) const { return Beside(point, offset * chaseScale); }
  engine::Vec3 AboveGround(engine::Vec3 point) const;
  /// Moves to the point if it is within the depth, and else creeps towards it. Says whether it got there.
  bool MoveWithin(engine::Vec3 point, float maxDepth);
  void LookAtHead();

  // The end of the flight.
  engine::Routine coUpdateCollisionMoveTarget(Shot data, engine::Ref<ArrowObject> arrowObj, float max_distance_target);
  engine::Routine DwellOnHit(Shot data, float maxDepth);
  engine::Routine PlayFX(engine::Ref<DelayDisable> fx, engine::Vec3 pos, EnvMaterials mat, Shot shootData, float delay);
  void Sparkle(TargetObject& target, ArrowObject& arrow, const ShootResult& hit);

  /// Where the half chase starts and ends, beside the shot's line.
  float m_startAddHeight = 2;
  float m_startSide_MinRange = 4;
  float m_startSideRange = 8;
  float m_destAddHeight = -0.5f;
  float m_destSideRange = 2;
  /// Below 1, the two chases of a range keep nearer to the projectile.
  float chaseScale = 1;
  /// Whether a view that is being shown stays on a target that has swallowed the projectile by breaking.
  bool watchesBreakage = false;
  /// How far to either side of a shot its impact may appear.
  float impactScatter = 1;
  /// Shown while a hit is followed.
  ObjectRef trackBulletEffect;

  engine::Ref<engine::Camera> m_camera;
  engine::Vec3 original_world_Pos;

  Shot s_data;
  bool _followActive = false;
  TrackMethod m_trackMethod = TrackMethod::Invalid;
  engine::RoutineHandle CorTrack;
  ObjectRef m_arrowHeadTrans;
  engine::Vec3 m_startPos, m_midPos, m_targetPos, m_direction;
  /// Where the shot ends with the wind.
  engine::Vec3 m_windPos;
  engine::Vec3 m_lastLookAtPos;
  float m_moveTime = 0;
  float m_maxTrackerZ = 0;
  float m_fGroundMaxHeight = 0;
  /// The projectile's length.
  float m_targetLength = 0;
};
