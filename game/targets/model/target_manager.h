#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/projectile/cached_manager.h"
#include "game/targets/model/target_object.h"

namespace corvane {
struct LevelDefine;
struct TargetGroupDefine;
}  // namespace corvane

class AutoRotation;
class BaseField;
class FenceObstacleContrl;
class PlayerInfo;
class RandomGenerator;

/// The shadows that a field asks for.
enum class ShadowType { NONE, PLANNAR, REALTIME };

/// Owns the targets of one battle, round by round. Every list that it hands out is a copy.
class TargetManager : public CachedManager {
 public:
  using Target = engine::Ref<TargetObject>;
  using Targets = std::vector<Target>;

  /// One of the routes that a hunt's animals may walk.
  struct RouteData {
    int routeID = 0;
    int routeType = 0;
    bool isUse = false;
  };

  explicit TargetManager(engine::Ref<ShootMediator> mediator);
  /// With a mediator, makes the set of a new battle. Without, gives the latest one, or null before the first.
  static std::shared_ptr<TargetManager> Instance(engine::Ref<ShootMediator> mediator = nullptr);

  // Loading.
  /// Builds the level of that id. `gameType` is a `GameType` and `shadowType` a `ShadowType`.
  void load(int roundFactGroupID, const std::string& markable, engine::Ref<BaseField> field, int gameType,
            int shadowType);
  /// Builds one target and its children.
  Target LoadTree(const corvane::TargetDataDefine& row, TargetPlacement placement);
  /// The same for it and for those chained to it.
  void smartLoadTree(const corvane::TargetDataDefine& row, const TargetPlacement& placement);
  /// Every row that building the level may make, with their children and those chained to them, whatever the draws.
  static std::vector<const corvane::TargetDataDefine*> RowsOf(const corvane::LevelDefine& level);
  void postProcessIfLoadFinished(engine::Ref<BaseField> field, ShadowType shadowType);
  void PostProcessTargetReborn(TargetObject& target);
  void sortRandomTargets();
  /// Lets that many more of the optional animals in.
  void ShowNoNecessary(int count, bool resetPosition);
  bool CheckLevelKey() const;
  static bool IsKeyTarget(std::string_view resourceName);
  /// The rows of one of the groups that the text lists, chosen by the `index`-th number of the random sequence.
  static std::vector<const corvane::TargetGroupDefine*> GetTargetIDs(std::string_view groupIds,
                                                                     const RandomGenerator& random, int index);
  static std::vector<int> GetRandomArray(std::vector<int> values, const std::vector<int>& weights, int count,
                                         bool repeat);
  static bool RandomOneValue(std::vector<int>& values, const std::vector<int>& weights, int totalWeight, bool repeat,
                             int& value);
  /// Takes a route of that type, or of any type for -1.
  static bool RandomOneValue(std::vector<RouteData>& routes, int routeType, bool repeat, int& routeID);

  /// These three are empty outside a battle.
  const PlayerInfo* CurPlayer() const;
  engine::Ref<engine::SceneObject> TargetRoot() const;
  const corvane::LevelDefine* Level() const;
  float GetGroundHeight() const;
  /// How far shots and the camera behind them go.
  float TrackDepth() const;
  engine::Asset<engine::ObjectTemplate> DistanceShadow();
  /// Gives every target the look that fits the present view.
  void HandleThermal();

  // Whole rounds.
  /// Activates the round's targets; it is called before every turn.
  void showRoundTarget(int round);
  /// Brings in the first round's figure ahead of the others.
  void ActiveCoadjutress(int round);
  void ChangeRoundAnimSpeed(int round, float ratio);
  void StopRoundAnim(int round);
  void PauseRoundAnim(int round);
  void SetDestroyDelay(int round);
  /// 0 pauses and 1 resumes.
  void OnPauseOrStart(int round, float factor);
  /// Switches the hit zones on; it never switches them off.
  void roundCollision(int round, bool enable);
  void roundInteractiveCollision(int round, bool enable);
  void PlayFlashAni();

  // Queries.
  Targets GetAllTargets() const { return targets; }
  Targets GetRoundTargets(int round) const;
  /// The owner of a hit zone.
  Target foundTarget(int round, engine::Ref<engine::Collider> collider) const;
  Target FindObject(int round, int id) const;
  /// The living ones only.
  Targets foundRealTarget(int round) const;
  Targets GetRoundRealTargets(int round) const;
  /// Those that are showing and are not mounted on another.
  Targets GetRoundRealTargetsOnlyPart(int round) const;
  Targets FoundObstacleTarget(int round) const;
  Targets FoundPromptTarget(int round) const;
  Targets FoundAnimalTargetNoBird(int round) const;
  /// These five look at all rounds up to that one.
  Targets FoundCurRoomEnemys(int lastRound) const;
  Targets FoundCurRoomBoss(int lastRound) const;
  Targets GetRemainEnemyList(int round) const;
  int GetRemainEnemys(int round) const { return static_cast<int>(GetRemainEnemyList(round).size()); }
  int GetRemainBoss(int round) const;
  /// Whether a shot can pass through one of them.
  bool isInteractive(int round) const;
  /// Whether the round is cleared.
  bool checkRoundTarget(int round) const;
  bool CheckAllMonsterAndBullets(int round) const;

  // Removing.
  void RemoveTree(int round, Target target);
  /// Moves the survivors of earlier rounds into this one.
  void ResetRoundTargets(int round);
  void ClearAll();
  void DestroyAllMonster();
  void DestroyAllBuild();

  void AddDropItem(engine::Ref<AutoRotation> item);
  void PickUpItem();
  void RemoveDropItem(engine::Ref<AutoRotation> item);

  engine::Ref<ShootMediator> mediator;
  engine::Ref<BaseField> mFieldEnv;
  engine::Ref<FenceObstacleContrl> fenceObstacleContrl;
  /// The depths of the farthest target and of the nearest real one.
  float Max_Target_Z = 0, Min_Target_Z = 0;

 private:
  using Filter = std::function<bool(const TargetObject&)>;

  Targets Select(int round, const Filter& wanted) const;
  Targets SelectUpTo(int lastRound, const Filter& wanted) const;
  Targets Living(int round) const;
  static void LoadObstacle(const corvane::LevelDefine& level);
  bool IsCollectedKey(const corvane::TargetDataDefine& row) const;
  void NoteDepth(const TargetObject& target, const TargetPlacement& placement);
  engine::Ref<engine::SceneObject> parentTransNode(const TargetObject& target, size_t childIndex) const;
  void ParkSuccessor(TargetObject& target);
  void ShowOneNoNecessaryAnimal(bool resetPosition);
  void HandleThermal(TargetObject& target, float groundHeight);

  /// Keeps a target that has left the lists, since it may be in the middle of dying.
  std::vector<std::shared_ptr<TargetObject>> owned;
  Targets targets;
  std::map<int, Targets> roundTargets;
  /// Those of which only one shows at a time.
  std::map<int, Targets> roundRandomTargets;
  size_t mCurRandomIdx = 0;
  Targets s_noNecessaryAnimalList;
  std::vector<engine::Ref<AutoRotation>> dropItems;
  engine::Asset<engine::ObjectTemplate> _distanceShadow;
  engine::Ref<BaseField> field_env;
  ShadowType st = ShadowType::NONE;
};
