/*
 * Keeps the flock's birds in groups and gives each group a centre around which its birds draw
 * their waypoints. InitFlock() must run before birds are added, since it sets the areas and the
 * group size. A centre moves when a bird of the group comes near it, when a bird joins, or on a
 * timer. The frame hook keeps the shared steering step and the flight sounds going, and the search
 * methods pick birds for the perches.
 */
#include "game/targets/birds/level_flock_controller.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/qel_utils.h"
#include "game/targets/birds/bird_animator_controller.h"

using engine::Random;
using engine::Vec3;

namespace {

Vec3 VectorOf(const std::vector<float>& numbers) { return {numbers.at(0), numbers.at(1), numbers.at(2)}; }

// An offset from the centre, with `half` as the reach to either side on each axis.
Vec3 InsideBox(Vec3 half) {
  return {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), Random::Range(-half.z, half.z)};
}

bool IsOfKind(const BirdAnimatorController& bird, int birdID) { return birdID == 0 || bird.GetBirdID() == birdID; }

}  // namespace

ENGINE_REGISTER(LevelFlockController);

void LevelFlockController::InitFlock(const corvane::BirdFlockDefine& flockData, int birdCount) {
  roamers.clear();
  birdBirthPos.clear();
  for (const std::string& place : flockData.BirdTakeOffPos) birdBirthPos.push_back(Qel::Util::Utils::ToVector3(place));
  positionSphere = VectorOf(flockData.BirdFlyArea);
  spawnSphere = VectorOf(flockData.SpawnWayPoint);
  checkSoundMinTime = flockData.checkSoundTime.at(0);
  checkSoundMaxTime = flockData.checkSoundTime.at(1);
  spawnPosType = RandomPosType{flockData.spawnPosType};
  // At least 1, as the group size is a divisor here and in AddBird().
  birdNumInGroup = std::max(flockData.birdNumInGroup, 1);
  forceChildWaypoints = flockData.ForceChildWaypoints == 1;
  // Relies on the areas and spawnPosType read above, and fills the anchors from which the groups
  // start.
  CaculateRandomPos(VectorOf(flockData.BirdFlyOffset), flockData.RandomSphereRatio);
  // Rounds up: 7 birds in groups of 3 make (7 + 2) / 3 = 3 groups.
  groups.assign((birdCount + birdNumInGroup - 1) / birdNumInGroup, {randomPosArray[kMiddle]});
  if (flockData.RandomPositionTimer > 0) Start(RepositionEvery(flockData.RandomPositionTimer));
}

void LevelFlockController::CaculateRandomPos(Vec3 startPosOffset, float randomSphereRatio) {
  const int sideAxis = spawnPosType == RandomPosType::FrontBack ? 0 : 2;
  const float randomSphere = randomSphereRatio * positionSphere[sideAxis];
  Vec3 side;
  // Splits one axis into two side areas. With a reach of 100, a ratio of 0.2 and a spawn width of
  // 10, the box shrinks to 20 and the sides lie 90 from the middle, so centres fall between 70 and
  // 110 on either side.
  side[sideAxis] = positionSphere[sideAxis] + GetSpawnWidth() - randomSphere;
  const Vec3 middle = Object().Position() + startPosOffset;
  randomPosArray = {middle, middle - side, middle + side};
  if (spawnPosType != RandomPosType::None) positionSphere[sideAxis] = randomSphere;
}

engine::Routine LevelFlockController::RepositionEvery(float seconds) {
  while (true) {
    co_await engine::Seconds(seconds);
    // Moves only the centres; birds on their way keep their waypoint and use the new centre when
    // they next draw one.
    SetAllFlockRandomPos();
  }
}

int LevelFlockController::AddBird(Bird bird) {
  // Taken before the bird is added, so that it is not counted in its own index.
  const int groupIndex = activeChildren() / birdNumInGroup;
  roamers.push_back(bird);
  if (!birdBirthPos.empty()) bird->Object().SetLocalPosition(birdBirthPos[Random::Range(0, birdBirthPos.size())]);
  // RandomPosition() indexes without a check, so a group beyond the planned number has to be made
  // first.
  if (!HasGroup(groupIndex)) groups.resize(groupIndex + 1);
  groups[groupIndex].anchor = kMiddle;  // So that either side may be drawn.
  RandomPosition(groupIndex);
  return groupIndex;
}

void LevelFlockController::RemoveBird(Bird bird) { std::erase(roamers, bird); }

Vec3 LevelFlockController::FindWaypoint(int groupIndex) const {
  // An unknown group yields the origin.
  return HasGroup(groupIndex) ? groups[groupIndex].centre + InsideBox(spawnSphere) : Vec3();
}

Vec3 LevelFlockController::GetPosBuffer(int groupIndex) const {
  return HasGroup(groupIndex) ? groups[groupIndex].centre : Vec3();
}

void LevelFlockController::RandomPosition(int groupIndex) {
  Group& group = groups[groupIndex];
  if (spawnPosType != RandomPosType::None) {
    // From the middle either side may come up; after that the group switches sides each time,
    // which takes it across the area.
    const bool toPlusSide = group.anchor == kMiddle ? Random::Range(0, 2) == 1 : group.anchor == kMinusSide;
    group.anchor = toPlusSide ? kPlusSide : kMinusSide;
  }
  group.centre = randomPosArray[group.anchor] + InsideBox(positionSphere);
}

void LevelFlockController::SetFlockRandomPosition(int groupIndex) {
  if (!HasGroup(groupIndex)) return;
  RandomPosition(groupIndex);
  if (!forceChildWaypoints) return;
  for (const Bird& bird : roamers) {
    // The random delay spreads the turns, so that the group does not swing round in a single
    // frame.
    if (bird->groupIndex == groupIndex) bird->Wander(Random::Value() * forcedRandomDelay);
  }
}

void LevelFlockController::SetAllFlockRandomPos() {
  for (int groupIndex = 0; HasGroup(groupIndex); ++groupIndex) RandomPosition(groupIndex);
}

void LevelFlockController::OnFrame() {
  // Drops birds that are gone without RemoveBird(), before the code below uses the references.
  std::erase_if(roamers, [](const Bird& bird) { return !bird; });
  if (roamers.empty()) return;
  updateCounter = (updateCounter + 1) % updateDivisor;
  // Stands for a whole round of updateDivisor frames, as a bird steers once in that time.
  newDelta = engine::Time::Delta() * updateDivisor;
  CheckFlightSound();
}

void LevelFlockController::CheckFlightSound() {
  constexpr int kMostSilentChecks = 3;
  constexpr float kQuietest = 0.5f, kLoudest = 0.8f;
  const double now = engine::Time::Real();
  // The first bird's pause stands for the whole flock.
  if (now - updateBirdSoundTime <= checkSoundTime || roamers.front()->IsPaused()) return;
  const std::string curBirdSound = PickFlyBird();
  checkSoundTime = Random::Range(checkSoundMinTime, checkSoundMaxTime);
  auto& sounds = Qel::Sound::SoundManager::Instance();
  if (curBirdSound.empty()) {
    // The first three silent picks leave the start time alone, so another bird is tried as soon as
    // the newly drawn interval allows. The fourth resets the count and starts a full wait.
    if (++checkBirdSoundCount <= kMostSilentChecks) return;
    checkBirdSoundCount = 0;
  } else {
    if (sounds.IsPlaying(curBirdSound)) return;
    sounds.Play(curBirdSound, Qel::Sound::MuteType::SoundEff, false, Random::Range(kQuietest, kLoudest));
  }
  updateBirdSoundTime = now;
}

std::string LevelFlockController::PickFlyBird() const {
  const Bird& bird = roamers[Random::Range(0, roamers.size())];
  // A bird that is landing, perched or dead makes no flight sound.
  return bird->IsMove() && !bird->IsDead() ? bird->flyInSkySound : "";
}

LevelFlockController::Bird LevelFlockController::GetNearestBird(Vec3 spotPos, float minDistance, float maxDistance,
                                                                bool onlyAbove, bool takeClosest, int birdID) const {
  const Vec3 home = Object().Position();
  const auto qualifies = [&](Vec3 at) {
    const float distance = glm::distance(at, spotPos);
    if (onlyAbove) return at.y > spotPos.y && CheckDistance(at, home, maxDistance) && distance >= minDistance;
    return distance > minDistance && distance < maxDistance;
  };
  const auto beats = [&](Vec3 at, Vec3 best) {
    if (onlyAbove) return at.y > home.y && GetDistance(at, spotPos) < GetDistance(best, home);
    return GetDistance(at, spotPos) < GetDistance(best, spotPos);
  };
  Bird chosen;
  for (const Bird& bird : roamers) {
    // Passes over birds that are already bound for a perch, and those in a dive or just scared
    // off.
    if (!bird->IsNotDivedFly() || !IsOfKind(*bird, birdID)) continue;
    const Vec3 at = bird->Object().Position();
    if (chosen ? beats(at, chosen->Object().Position()) : qualifies(at)) chosen = bird;
    // Without takeClosest the first bird that qualifies is taken, so the order in which they
    // joined decides.
    if (chosen && !takeClosest) break;
  }
  return chosen;
}

LevelFlockController::Bird LevelFlockController::GetStandBirdByID(int birdID) const {
  // InstantLand() activates the bird it gets, so the next perch that asks finds a different one.
  const auto found = std::ranges::find_if(
      roamers, [&](const Bird& bird) { return bird->IsStandHiddenBird() && IsOfKind(*bird, birdID); });
  return found == roamers.end() ? nullptr : *found;
}

void LevelFlockController::ReleaseNoStandBird() {
  for (const Bird& bird : roamers) {
    // Takes the standing birds that no perch has shown; InitialStand() lifts the mark on the
    // others.
    if (bird->IsStandBirdNoSpot()) bird->ReliveToFly();
  }
}
