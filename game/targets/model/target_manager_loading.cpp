/*
 * Builds a level: picks row ids, turns each row into a target with its children and successors,
 * and files the results by round. `load` runs the steps. `CastOf` decides which rows take part,
 * `smartLoadTree` and `LoadTree` call each other down the tree, and `postProcessIfLoadFinished`
 * links successors once the targets exist. After that the alternatives are shuffled and some
 * optional animals are let in. `RowsOf` follows the same tables without building anything, so its
 * walk must stay in step with those two.
 */
#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/object_template.h"
#include "game/battle/config/round_target.h"
#include "game/battle/records/player_info.h"
#include "game/core/random/random_generator.h"
#include "game/core/utils/qel_utils.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/ranking/ranking_manager.h"
#include "game/targets/animals/normal_behavior.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/quality/detect_hardware.h"
#include "game/targets/rooms/battle_room_manager.h"
#include "game/ui/framework/global_constans.h"

namespace {

constexpr int kAnyRouteType = -1;
constexpr int kNoRoute = -1;

/// The ids of the rows that a level is built from.
struct Cast {
  std::vector<int> necessary, optional;
  std::vector<TargetManager::RouteData> routes;
};

void Append(std::vector<int>& ids, const std::vector<int>& more) { ids.insert(ids.end(), more.begin(), more.end()); }

// `optional` is filled only when the number of animals depends on the device. Otherwise a fixed
// `assignBeast` list wins over a weighted draw from the pool. The draws allow repeats, so one id
// can stand in the cast several times.
Cast CastOfHunt(const corvane::LevelDefine& level) {
  Cast cast;
  const bool byTier = corvane::ContrastTest::is_number_of_model_controlled_animals();
  if (byTier) {
    cast = {level.NecessaryAnimals, level.NoNecessaryAnimals};
  } else if (!level.assignBeast.empty()) {
    cast.necessary = level.assignBeast;
  } else {
    cast.necessary = TargetManager::GetRandomArray(level.beastPool, level.beastWeight, level.beastCount, true);
  }
  // Birds are left out in one case only: the numbers go by device, and the device is no better
  // than `LowEnd`.
  if (!byTier || DetectHardware::Tier() > End_Device::LowEnd) {
    Append(cast.necessary, TargetManager::GetRandomArray(level.birdPool, level.birdWeight, level.birdCount, true));
  }
  Append(cast.necessary, level.fakeTargetList);
  for (const int id : level.useRouteList) {
    if (const auto* route = Tables().GetRouteByID(id)) cast.routes.push_back({id, route->type});
  }
  return cast;
}

Cast CastOf(const corvane::LevelDefine& level) {
  if (GlobalTypes::GameType{level.gameType} == GlobalTypes::GameType::Animal) return CastOfHunt(level);
  Cast cast;
  // The level's own id serves as the group id. A single group leaves nothing to choose, so the
  // empty random generator is not consulted.
  for (const auto* member : TargetManager::GetTargetIDs(std::to_string(level.ID), {}, 0)) {
    cast.necessary.push_back(member->TargetID);
  }
  return cast;
}

// Tries an unused route of the row's type, then an unused one of any type, and at last shares the
// first route. With route 5 of type 1 and route 6 of type 2, three path-finding rows of type 1 get
// 5, 6 and 5.
int TakeRoute(std::vector<TargetManager::RouteData>& routes, const corvane::TargetDataDefine& row) {
  if (row.FindPath != 1 || routes.empty()) return kNoRoute;
  int id = 0;
  const bool found = TargetManager::RandomOneValue(routes, row.RouteType, false, id) ||
                     TargetManager::RandomOneValue(routes, kAnyRouteType, false, id);
  return found ? id : routes.front().routeID;
}

// `from` must not be empty. The target is copied out first, because the erase invalidates the
// iterator.
TargetManager::Target TakeAtRandom(TargetManager::Targets& from) {
  const auto drawn = from.begin() + engine::Random::Range(0, from.size());
  const TargetManager::Target target = *drawn;
  from.erase(drawn);
  return target;
}

}  // namespace

void TargetManager::load(int roundFactGroupID, const std::string& markable, engine::Ref<BaseField> field, int gameType,
                         int shadowType) {
  mFieldEnv = field;
  const corvane::LevelDefine* level = Tables().GetLevelByID(roundFactGroupID);
  if (!level) throw std::runtime_error(engine::Format("There is no level {0}", roundFactGroupID));
  LoadObstacle(*level);

  const auto rounds = RoundTarget::GetRoundTargetDict(level->roundTargetIds);
  Cast cast = CastOf(*level);
  TargetPlacement placement{.markable = markable,
                            .hpCoefficient = level->hpCoefficient,
                            .userPosition = {level->posX, level->posY, level->posZ}};
  // Necessary rows go first, so they take their routes before the optional ones use any up.
  for (const bool necessary : {true, false}) {
    for (const int id : necessary ? cast.necessary : cast.optional) {
      const auto* row = Tables().GetTargetDataByID(id);
      if (!row || IsCollectedKey(*row)) continue;
      placement.isNecessary = necessary;
      placement.routeID = TakeRoute(cast.routes, *row);
      // A row that no round names belongs to round 0.
      placement.round = rounds.contains(id) ? rounds.at(id) : 0;
      smartLoadTree(*row, placement);
    }
  }

  postProcessIfLoadFinished(field, ShadowType{shadowType});
  sortRandomTargets();
  if (GameType{gameType} == GameType::ActualCombat) BattleRoomManager::Instance().MatchEnemyPaths(*this);
  clearAll();
  ShowNoNecessary(Ludra::GlobalConstans::noNecessaryAnimalCount(), false);
}

std::vector<const corvane::TargetDataDefine*> TargetManager::RowsOf(const corvane::LevelDefine& level) {
  std::vector<int> ids;
  if (GlobalTypes::GameType{level.gameType} == GlobalTypes::GameType::Animal) {
    for (const std::vector<int>* listed : {&level.NecessaryAnimals, &level.NoNecessaryAnimals, &level.assignBeast,
                                           &level.beastPool, &level.birdPool, &level.fakeTargetList}) {
      Append(ids, *listed);
    }
  } else {
    ids = CastOf(level).necessary;  // A range's cast is drawn from one group, with no draws.
  }
  std::vector<const corvane::TargetDataDefine*> rows;
  // The lambda receives itself as `self` so that it can recurse. A row that is already listed ends
  // its branch, which removes duplicates and also stops at rows that lead back to each other.
  const auto add = [&rows](const auto& self, int id) -> void {
    const auto* row = Tables().GetTargetDataByID(id);
    if (!row || std::ranges::find(rows, row) != rows.end()) return;
    rows.push_back(row);
    for (const auto& child : engine::Split(row->Child, '#')) {
      if (const auto childId = engine::ParseInt(child)) self(self, *childId);
    }
    if (DieRule::BuildsNextAtOnce(row->DieRule)) self(self, row->ReID);
  };
  for (const int id : ids) add(add, id);
  return rows;
}

void TargetManager::LoadObstacle(const corvane::LevelDefine& level) {
  using Qel::Util::Utils;
  if (level.obstacleList.empty()) return;
  const auto list = engine::SceneObject::Create("ObstacleList");
  for (const int id : level.obstacleList) {
    const auto* row = Tables().GetSceneObjectByID(id);
    if (!row) return;
    const auto obstacle = engine::Spawn(engine::Format("Prefabs/Obstacle/{0}", row->ResourceName), list);
    obstacle->SetName(row->ResourceName);
    obstacle->SetPosition(Utils::ToVector3(row->Position));
    obstacle->SetEuler(Utils::ToVector3(row->Rotation));
    obstacle->SetLocalScale(Utils::ToVector3(row->Scale));
  }
}

// With one id in the text the sequence is not consulted. With "12,15" `GetRange` gives position 0
// or 1 for that `index`, and all rows of the chosen group are returned. A piece that is not a
// number matches no group.
std::vector<const corvane::TargetGroupDefine*> TargetManager::GetTargetIDs(std::string_view groupIds,
                                                                           const RandomGenerator& random, int index) {
  const auto choices = engine::Split(groupIds, ',');
  const int count = static_cast<int>(choices.size());
  const auto group = engine::ParseInt(choices[count == 1 ? 0 : random.GetRange(index, 0, count)]);
  std::vector<const corvane::TargetGroupDefine*> members;
  for (const auto& member : Tables().TargetGroup) {
    if (member.GroupID == group) members.push_back(&member);
  }
  return members;
}

// Levels 21, 24 and 27 qualify, while 22 does not. Outside a battle the digit is 0 and the answer
// false, which is why `IsCollectedKey` can use `CurPlayer` afterwards without a null test.
bool TargetManager::CheckLevelKey() const {
  const int lastDigit = CurPlayer() ? CurPlayer()->choosenFieldID % 10 : 0;
  return lastDigit == 1 || lastDigit == 4 || lastDigit == 7;
}

bool TargetManager::IsKeyTarget(std::string_view resourceName) { return engine::Contains(resourceName, "RollDroid"); }

bool TargetManager::IsCollectedKey(const corvane::TargetDataDefine& row) const {
  if (!CheckLevelKey()) return false;
  // In an open ranking the key targets are skipped whatever the save says. Otherwise only the key
  // that the save records for this level is.
  if (corvane::ContrastTest::IsOpenRanking() && RankingManager::Instance().IsRanking) {
    return IsKeyTarget(row.ResourceName);
  }
  const corvane::Player& save = corvane::Player::Instance();
  const int level = CurPlayer()->choosenFieldID;
  return save.IsGetKey(level) && save.GetLevelKey(level) == row.ID;
}

// Draws by weight, with `totalWeight` as the sum of the weights. For weights 2, 3 and 5, a draw of
// 4 passes the first entry, leaving 2, and stops at the second, since 2 - 3 is below 0. If that
// entry is used up, the search goes on round the list. On failure `value` is 0.
bool TargetManager::RandomOneValue(std::vector<int>& values, const std::vector<int>& weights, int totalWeight,
                                   bool repeat, int& value) {
  constexpr int kUsed = std::numeric_limits<int>::max();
  value = 0;
  const size_t count = std::min(values.size(), weights.size());
  int rest = engine::Random::Range(0, totalWeight);
  size_t drawn = 0;
  while (drawn < count && (rest -= weights[drawn]) >= 0) ++drawn;
  // Reached when either list is empty, or when the weights add up to no more than the number
  // drawn.
  if (drawn == count) return false;
  for (size_t step = 0; step < count; ++step) {
    int& entry = values[(drawn + step) % count];
    if (entry == kUsed) continue;
    // Without repeats the entry is overwritten with the marker, so the caller's list changes and
    // must be passed again for the next draw.
    value = repeat ? entry : std::exchange(entry, kUsed);
    return true;
  }
  return false;
}

// `values` is a copy, so the marks for used entries do not reach the level's table. Without
// repeats, a count that covers the whole list returns it in its own order. A failed draw leaves 0
// in its place, so the result keeps its length, and a negative count gives an empty list.
std::vector<int> TargetManager::GetRandomArray(std::vector<int> values, const std::vector<int>& weights, int count,
                                               bool repeat) {
  if (!repeat && count >= std::ssize(values)) return values;
  const int totalWeight = std::accumulate(weights.begin(), weights.end(), 0);
  std::vector<int> picks(std::max(count, 0));
  for (int& pick : picks) RandomOneValue(values, weights, totalWeight, repeat, pick);
  return picks;
}

bool TargetManager::RandomOneValue(std::vector<RouteData>& routes, int routeType, bool repeat, int& routeID) {
  routeID = 0;
  // Starting at a random place and wrapping round still visits each route once: from 2 in a list
  // of 3 the order is 2, 0, 1.
  const size_t start = engine::Random::Range(0, routes.size());
  for (size_t step = 0; step < routes.size(); ++step) {
    RouteData& route = routes[(start + step) % routes.size()];
    if ((route.isUse && !repeat) || (routeType != kAnyRouteType && route.routeType != routeType)) continue;
    route.isUse = true;
    routeID = route.routeID;
    return true;
  }
  return false;
}

// Builds a chain of successors in a loop, giving each link the same placement and so the same
// parent, round and route. It ends at the first row that does not build its successor at once, or
// whose `ReID` has no row.
void TargetManager::smartLoadTree(const corvane::TargetDataDefine& row, const TargetPlacement& placement) {
  for (const auto* link = &row; link;) {
    LoadTree(*link, placement);
    link = DieRule::BuildsNextAtOnce(link->DieRule) ? Tables().GetTargetDataByID(link->ReID) : nullptr;
  }
}

// `placement` is a copy, so setting father and parent for the children leaves the caller's values
// alone. Round, route and `isNecessary` are passed down unchanged.
TargetManager::Target TargetManager::LoadTree(const corvane::TargetDataDefine& row, TargetPlacement placement) {
  if (!placement.parent) placement.parent = TargetRoot();
  // `owned` holds the shared pointer that keeps the target alive; the lists below only refer to
  // it.
  const Target target = owned.emplace_back(TargetObject::GetTarget(row, *this, placement));
  if (!target->isNecessary) {
    s_noNecessaryAnimalList.push_back(target);
    if (target->normalBehavior) target->normalBehavior->Hide();
  }
  targets.push_back(target);
  roundTargets[placement.round].push_back(target);
  if (target->Has(TargetAttribs::ShowRandomOne)) roundRandomTargets[placement.round].push_back(target);
  NoteDepth(*target, placement);

  placement.father = target;
  const auto children = engine::Split(row.Child, '#');
  for (size_t i = 0; i < children.size(); ++i) {
    const auto id = engine::ParseInt(children[i]);
    const auto* child = id ? Tables().GetTargetDataByID(*id) : nullptr;
    if (!child) continue;
    // The child's position in the text is used, so an entry skipped above does not shift the nodes
    // of those after it.
    placement.parent = parentTransNode(*target, i);
    smartLoadTree(*child, placement);
  }
  return target;
}

// A child's depth is counted from its parent node: a node at z 50 and an offset of 5 give 55. A
// position with fewer than three numbers counts as 0. In `Min_Target_Z`, 0 means that no depth has
// been noted yet.
void TargetManager::NoteDepth(const TargetObject& target, const TargetPlacement& placement) {
  const std::vector<float>& position = target.m_targetData->TargetPos;
  const float base = placement.father && placement.parent ? placement.parent->Position().z : 0;
  const float z = position.size() < 3 ? 0 : base + position[2];
  Max_Target_Z = std::max(Max_Target_Z, z);
  if (target.isRealTarget && (z < Min_Target_Z || Min_Target_Z == 0)) Min_Target_Z = z;
}

// `cNode` pairs with `Child` by position: given two nodes, children 0 and 1 go to them and child 2
// goes to the target root.
engine::Ref<engine::SceneObject> TargetManager::parentTransNode(const TargetObject& target, size_t childIndex) const {
  const std::string& listed = target.m_targetData->cNode;
  const auto nodes = engine::Split(listed, '#');
  return !listed.empty() && childIndex < nodes.size() ? target.FindNode(nodes[childIndex]) : TargetRoot();
}

void TargetManager::postProcessIfLoadFinished(engine::Ref<BaseField> field, ShadowType shadowType) {
  // Both must be set before `HandleThermal`, which chooses the shadows by them.
  field_env = field;
  st = shadowType;
  HandleThermal();
  for (const auto& target : targets) {
    if (target->hasNextObjCreateImmediately()) ParkSuccessor(*target);
  }
}

// Accepting only a target without a predecessor pairs copies one to one: if two targets name row 7
// and row 7 was built twice, each gets its own. When none is left, the target stays unlinked.
void TargetManager::ParkSuccessor(TargetObject& target) {
  constexpr engine::Vec3 kOutOfView{0, -50, -50};
  const auto next = std::ranges::find_if(targets, [&](const Target& other) {
    return other->m_targetData->ID == target.m_targetData->ReID && !other->prevTarObj;
  });
  if (next == targets.end()) return;
  target.nextTarObj = *next;
  target.nextTarObj->prevTarObj = &target;
  target.nextTarObj->m_trans->SetPosition(kOutOfView);
}

void TargetManager::sortRandomTargets() {
  mCurRandomIdx = 0;
  for (auto& [round, shuffled] : roundRandomTargets) {
    // Takes the list out and puts it back in the order of random draws, so each target returns
    // exactly once.
    for (Targets left = std::exchange(shuffled, {}); !left.empty();) shuffled.push_back(TakeAtRandom(left));
  }
}

void TargetManager::ShowNoNecessary(int count, bool resetPosition) {
  for (; count > 0 && !s_noNecessaryAnimalList.empty(); --count) ShowOneNoNecessaryAnimal(resetPosition);
}

// The draw takes the animal off the list, so it is not let in twice. One that is dead or has no
// behaviour is not shown, yet still uses up one of the `count` in `ShowNoNecessary`.
void TargetManager::ShowOneNoNecessaryAnimal(bool resetPosition) {
  const Target animal = TakeAtRandom(s_noNecessaryAnimalList);
  if (!animal->s_isDead && animal->normalBehavior) animal->normalBehavior->Show(resetPosition);
}
