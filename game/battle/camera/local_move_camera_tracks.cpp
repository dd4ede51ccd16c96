/*
 * Moves the battle camera along a shot. Either OnTrackEx starts a track only from status None: it
 * stores the end points, direction and duration in members, then starts one routine that reads
 * them. The overload that takes a Shot picks its routine by weapon, hit and distance, while the
 * other runs coMoveUpdate. A moving routine steps a TrackClock once a frame and places the camera,
 * as a rule turning it to the arrow head afterwards. CloseUpShot can later swap a still Look view
 * for a close one.
 */
#include "engine/base/random.h"
#include "engine/routine/time.h"
#include "game/battle/camera/local_move_camera.h"
#include "game/battle/projectile/arrow_object.h"
#include "game/battle/projectile/flight_profile.h"
#include "game/battle/records/magic_num.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/utils/geometry.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/global_data_source.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_manager.h"

namespace {

using engine::Vec3;
using WeaponType = GlobalTypes::WeaponType;
using Qel::Util::Bezier;

/// Counts the frames of a track, of which the last is the first to reach its end.
class TrackClock {
 public:
  enum Kind { Game, Real };

  TrackClock(Kind kind, float seconds) : kind(kind), seconds(seconds), startedAt(Now()) {}

  /// False once the end has been shown.
  bool Step() {
    // The first call passes whatever the duration, so even a track of 0 seconds shows one frame.
    // With 1 second and frames at 0, 0.4, 0.8 and 1.2, four steps pass and the fifth ends the
    // loop.
    if (std::exchange(started, true) && elapsed >= seconds) return false;
    elapsed = static_cast<float>(Now() - startedAt);
    return true;
  }
  float Elapsed() const { return elapsed; }
  float Progress() const { return FlightProgress(elapsed, seconds); }

 private:
  double Now() const { return kind == Game ? engine::Time::Now() : engine::Time::Real(); }

  // Must stay declared before startedAt, whose initialiser calls Now(), which reads it.
  Kind kind;
  float seconds;
  double startedAt;
  float elapsed = 0;
  bool started = false;
};

/// How far short of an animal the camera must stop.
float StandOff(const ShootData& data) {
  // Needs a shot that has hit; coMoveUpdateFollow1 calls this, and HandleTrackExAnimal picks that
  // routine for hits only.
  const auto target = data.getFinalHitTarget()->targetObject;
  return target && target->normalBehavior ? target->normalBehavior->GetOffset() : 0;
}

}  // namespace

void LocalMoveCamera::OnTrackEx(Shot data, ObjectRef arrowHeadTrans, engine::Ref<TargetManager> targetMgr,
                                bool followActive) {
  // These two are taken over even while a track is running; everything below is set only when the
  // camera is idle.
  _followActive = followActive;
  s_data = data;
  if (curStatus != status::None) return;
  curStatus = status::Track;
  m_maxTrackerZ = targetMgr->TrackDepth();
  m_arrowHeadTrans = arrowHeadTrans;
  m_startPos = data->firePos;
  m_windPos = data->fireDestPos;
  // A shot that only went through things ends, for the camera, at its first hit. The middle point
  // then lies halfway on the straight line, in place of the shot's own control point.
  if (data->containPenetrative && !data->containUnPenetrative && data->getHited()) {
    m_targetPos = data->listResults.front()->hitRealPos;
    m_midPos = (m_startPos + m_targetPos) * 0.5f;
    m_moveTime = data->listResults.front()->hitTime;
  } else {
    m_targetPos = data->fireDestPos;
    m_midPos = data->controlPos;
    m_moveTime = data->hitTime;
  }
  // Beside turns its offsets by this direction, so it has to be set before a routine starts.
  m_direction = engine::Normalized(m_targetPos - m_startPos);

  // No routine runs here, yet the status stays Track, so further calls are turned away. Invalid
  // also keeps CloseUpShot from acting.
  if (data->weaponType == WeaponType::Machinegun) {
    m_trackMethod = TrackMethod::Invalid;
    return;
  }
  const bool hunt = GlobalDataSource::Instance().IsHunt();
  // Both handlers return a pointer to a member coroutine, which is called on this object to make
  // the routine.
  CorTrack = Start((this->*(hunt ? HandleTrackExAnimal() : HandleTrackEx()))());
}

LocalMoveCamera::TrackRoutine LocalMoveCamera::HandleTrackExAnimal() {
  constexpr float kShortestChase = 20;
  // A hit 25 away is chased unless a shotgun fired it; a hit 12 away, or a miss, gets the still
  // view.
  const bool farHit = s_data->getHited() && glm::distance(m_startPos, m_targetPos) >= kShortestChase;
  if (!farHit) _followActive = false;
  return farHit && !IsShotgun(s_data->weaponType) ? &LocalMoveCamera::coMoveUpdateFollow1
                                                  : &LocalMoveCamera::coMoveUpdateLook;
}

// Collects the views that suit the shot and draws one of them. A hit worth chasing at depth 40
// draws from half chase and still view; at depth 60 the full chase joins them. Without a hit, the
// full chase is already allowed beyond 35.
LocalMoveCamera::TrackRoutine LocalMoveCamera::HandleTrackEx() const {
  constexpr float kDepthForHalfChase = 35;
  constexpr float kDepthForFullChase = 55;
  if (corvane::ContrastTest::fastShooting || s_data->weaponType == WeaponType::Shotgun) {
    return &LocalMoveCamera::coMoveUpdateLook;
  }
  const bool hit = s_data->getHited();
  const bool worthChasing = hit ? !s_data->isFriutHitted : s_data->targetMat != EnvMaterials::miss;
  std::vector<TrackRoutine> choices;
  if (worthChasing && m_targetPos.z > kDepthForHalfChase) {
    choices.push_back(&LocalMoveCamera::coMoveUpdateFollowHalf);
    if (!hit || m_targetPos.z > kDepthForFullChase) choices.push_back(&LocalMoveCamera::coMoveUpdateFollow);
  } else if (!ShootsArrows(s_data->weaponId)) {
    choices.push_back(&LocalMoveCamera::coMoveUpdateFollowHalf);
  }
  // Added unconditionally, so the list is never empty when the index is drawn.
  choices.push_back(&LocalMoveCamera::coMoveUpdateLook);
  return choices[engine::Random::Range(0, choices.size())];
}

// Places the camera once and ends without waiting for a frame. The method stays Look, which is
// what CloseUpShot checks for.
engine::Routine LocalMoveCamera::coMoveUpdateLook() {
  m_trackMethod = TrackMethod::Look;
  Object().SetPosition(Beside(m_startPos, {-1, 1, -6}));
  Object().LookAt(m_targetPos);
  co_return;
}

engine::Routine LocalMoveCamera::coMoveUpdateFollowHalf() {
  m_trackMethod = TrackMethod::FollowHalf;
  // The random offsets are drawn once, before the loop; drawing them in each frame would make the
  // camera jitter.
  const Vec3 from = Chasing(m_startPos, RandomStartOffset() + Vec3(0, 0, MagicNum::TRACT_CAMERA_OFFSET_Z));
  const Vec3 to = Chasing(m_targetPos, RandomDestOffset() - Vec3(0, 0, MagicNum::TRACK_DISTANCE));
  for (TrackClock clock(TrackClock::Game, m_moveTime); clock.Step(); co_await engine::NextFrame()) {
    Object().SetPosition(engine::Lerp(from, to, clock.Progress()));
    if (curStatus != status::Track) co_return;
    LookAtHead();
  }
}

engine::Routine LocalMoveCamera::coMoveUpdateFollow() {
  m_trackMethod = TrackMethod::Follow;
  const Bezier route{Chasing(m_startPos, {3, 1, -20}), Chasing(m_midPos, {-2, 2, -10}),
                     Chasing(m_targetPos, {-1, 1, -8})};
  for (TrackClock clock(TrackClock::Game, m_moveTime); clock.Step(); co_await engine::NextFrame()) {
    // Past the depth limit the camera only creeps and keeps its last rotation.
    if (MoveWithin(route.GetPointAtTime(clock.Progress()), m_maxTrackerZ)) LookAtHead();
  }
}

engine::Routine LocalMoveCamera::coMoveUpdateFollow1() {
  m_trackMethod = TrackMethod::Follow;
  const Vec3 kOverTheShoulder{-4, 4, -18};
  const Vec3 from = Beside(m_startPos, kOverTheShoulder);
  const float length = glm::distance(m_startPos, m_targetPos);
  // With a length of 50 and a stand-off of 8 the camera halts at 42. The frame in which the arrow
  // has gone 43 is still placed at 42, and the routine then ends before its time is up.
  const float stopAt = length - StandOff(*s_data);
  const Ludra::MotionModel profile = HuntFlightProfile(length, m_moveTime);
  for (TrackClock clock(TrackClock::Real, m_moveTime); clock.Step(); co_await engine::NextFrame()) {
    // The profile takes seconds and gives a distance, so it needs the elapsed time and not the
    // progress.
    const float gone = profile.GetMoveDistance(clock.Elapsed());
    Object().SetPosition(from + m_direction * std::min(gone, stopAt));
    LookAtHead();
    if (gone > stopAt) co_return;
  }
}

engine::Routine LocalMoveCamera::coMoveUpdateParallel() {
  m_trackMethod = TrackMethod::Follow;
  const Vec3 from = Beside(m_startPos, {-4, 4, -5});
  const Vec3 to = Beside(m_targetPos, {-8, 8, -30});
  for (TrackClock clock(TrackClock::Real, m_moveTime); clock.Step(); co_await engine::NextFrame()) {
    // Squaring the progress starts the move slowly: at half the time the camera has covered a
    // quarter of the way.
    Object().SetPosition(engine::Lerp(from, to, clock.Progress() * clock.Progress()));
    LookAtHead();
  }
}

engine::Routine LocalMoveCamera::coMoveUpdate1() {
  m_startPos += Vec3(5, 0, -MagicNum::TRACK_DISTANCE);
  m_midPos += Vec3(0, 2, -MagicNum::TRACK_DISTANCE);
  m_targetPos += Vec3(0, 0, -MagicNum::TRACK_DISTANCE);
  const Bezier route{m_startPos, m_midPos, m_targetPos};
  for (TrackClock clock(TrackClock::Game, m_moveTime); clock.Step(); co_await engine::NextFrame()) {
    Object().SetPosition(route.GetPointAtTime(clock.Progress()));
  }
}

void LocalMoveCamera::OnTrackEx(float fVelocity, float max_height, ObjectRef arrowHeadTrans, Vec3 startPos,
                                Vec3 destPos, Vec3 destPosWind, float MaxDis) {
  if (curStatus != status::None) return;
  curStatus = status::Track;
  m_arrowHeadTrans = arrowHeadTrans;
  m_windPos = destPosWind;
  // Taken from the bare points, as is the distance below, so that the random offsets change
  // neither the direction nor the duration. The velocity must not be zero.
  m_direction = engine::Normalized(destPos - startPos);
  m_startPos = startPos + RandomStartOffset();
  m_targetPos = destPos + RandomDestOffset();
  m_fGroundMaxHeight = max_height + MagicNum::TRACT_CAMERA_OFFSET_HEIGHT;
  m_moveTime = (glm::distance(startPos, destPos) + MagicNum::TRACK_DISTANCE) / fVelocity;
  CorTrack = Start(coMoveUpdate(MaxDis));
}

engine::Routine LocalMoveCamera::coMoveUpdate(float MaxDis) {
  // MoveWithin creeps from wherever the camera stands, so it has to stand at the start before the
  // first step.
  Object().SetPosition(m_startPos);
  for (TrackClock clock(TrackClock::Game, m_moveTime); clock.Step(); co_await engine::NextFrame()) {
    MoveWithin(AboveGround(engine::Lerp(m_startPos, m_targetPos, clock.Progress())), MaxDis);
    if (curStatus != status::Track) co_return;
    LookAtHead();
  }
}

void LocalMoveCamera::CloseUpShot(Vec3 offset, const ShootData& sd) {
  if (m_trackMethod != TrackMethod::Look || sd.isFriutHitted || sd.targetMat == EnvMaterials::miss) return;
  // The running track is stopped first so that it cannot move the camera again. Invalid then makes
  // a second call do nothing.
  CorTrack.Stop();
  m_trackMethod = TrackMethod::Invalid;
  Object().SetPosition(Beside(m_targetPos, offset));
  Object().LookAt(m_targetPos);
}

Vec3 LocalMoveCamera::RandomStartOffset() const {
  // The side offset is negative: ranges of 3 and 1 give an x between -3 and -1.
  return {engine::Random::Range(-m_startSideRange, -m_startSide_MinRange), m_startAddHeight, 0};
}

Vec3 LocalMoveCamera::RandomDestOffset() const {
  return {engine::Random::Range(-m_destSideRange, 0), m_destAddHeight, 0};
}

// The offset is in the shot's own frame, with z along its direction: {-1, 1, -6} is six behind the
// point, one up and one to the side.
Vec3 LocalMoveCamera::Beside(Vec3 point, Vec3 offset) const {
  return point + engine::LookRotation(m_direction) * offset;
}

Vec3 LocalMoveCamera::AboveGround(Vec3 point) const {
  return {point.x, std::max(point.y, m_fGroundMaxHeight), point.z};
}

// Goes to the point if its z is within the limit, otherwise moves 0.1 towards it from the present
// position. The return value tells the caller which of the two happened. The creep is per call,
// not per second.
bool LocalMoveCamera::MoveWithin(Vec3 point, float maxDepth) {
  constexpr float kCreep = 0.1f;
  const bool within = point.z <= maxDepth;
  const Vec3 here = Object().Position();
  Object().SetPosition(within ? point : here + engine::Normalized(point - here) * kCreep);
  return within;
}

void LocalMoveCamera::LookAtHead() {
  // Once the arrow head is gone the camera keeps its rotation.
  if (!m_arrowHeadTrans) return;
  m_lastLookAtPos = m_arrowHeadTrans->Position();
  Object().LookAt(m_lastLookAtPos);
}
