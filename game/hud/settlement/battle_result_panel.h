#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/local_data/player_proxy.h"
#include "game/hud/settlement/lobby_result.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class ObjectTemplate;
class Text;
}  // namespace engine

class CountdownSettlement;

/// What stands on a slot of the ten-level reward path.
enum class SettleRewardType { Box = 0, Key = 1, Coin = 2, Weapon = 3 };

/// One reward on the path. Each look has two children: waiting, and taken.
class BattleResultItem : public engine::Component {
 public:
  static constexpr std::string_view kPath = "UnPack/BattleResultItem";

  void Init(int index, SettleRewardType type);
  void State(bool complete);
  void Play();

  int Index = 0;
  SettleRewardType ItemType = SettleRewardType::Box;

 private:
  ENGINE_COMPONENT(BattleResultItem, Box, Key, Coin, Anim, weapon);

  engine::Ref<engine::SceneObject> Look() const;

  engine::Ref<engine::SceneObject> Box, Key, Coin, weapon;
  engine::Ref<engine::ClipPlayer> Anim;
};

/// The lobby's result of a classic level. A win walks the marker along the path of the current ten levels and plays
/// the reward of the slot that it reaches: a key, a box, coins or a weapon. Every way out destroys the panel.
class BattleResultPanel : public LobbyResult {
 public:
  static constexpr std::string_view kPath = "Unpack/BattleResultPanel";
  static constexpr int kSlots = 10;

  void ShowWinOrLose(const Qel::Data::PlayerShootParam& param, engine::Action<> tryMore) override;
  void OnClickReward();
  void EnterLevelOnClick();
  void Replay();
  void BackBtnOnClick();
  /// The balance is not on this panel.
  void SetCurrency() override {}

  // Clip events may place the rewards.
  void CreateWeapon();
  void CreateBox();
  void CreateKeys();
  void CreateCoins();
  void CreateWeaponModel_10_60();
  void CreateWeaponModel_10_90();

  /// Whether the level just played is a newly reached highest level whose reward has not been shown.
  bool IsNewRewardLevel() const;
  int IndexLevel() const { return indexLevel; }
  bool IsKeySlot(int slot) const;
  bool IsBoxSlot(int slot) const;

  int NewUserRewardLevel = 0;
  int RewardBoxOpenLevel = 999;
  int RewardKeyOpenLevel = 999;
  int RewardCoinOpenLevel = 999;

 private:
  ENGINE_COMPONENT(BattleResultPanel, WinState, FailState, BtnReplay, BtnNext, TxtDollar, Keys, Arrows, Slot, KeyImg,
                   KeyContainer, Container, Dots, PosItem, linePoint, Settle, BtnReward, BtnChallenge, Animation,
                   WinAnim, BtnFailHome, BtnFailReplay, TxtFailScore, goPath, NewUserRewardLevel, RewardBoxOpenLevel,
                   weaponScale, weaponTurn, weaponRise);

  void Verify() override;
  void OnCreate() override;
  void OnDestroy() override;

  void InitProgress();
  engine::Ref<BattleResultItem> AddReward(int slot, SettleRewardType type);
  void UpdateKeyUI();
  void PlaceMarker(int slot);
  engine::Vec3 SlotPosition(int slot) const;
  void CreateWeaponModel(int weaponId, engine::Vec2 offset, float depth);
  void ShowWeapon(bool shown);

  void MoveStep();
  void RewardAnim();
  void KeysAnim(bool fromMarker);
  void ArrowAnim();
  void OpenRewardBox();
  void PlayParachuteAni(int level);
  void BtnEnabled(bool win);
  void StoreRewardLevel();

  void LevelSwitch(int level);
  static void OnPhysicalVauleNone(int level);
  void Later(float seconds, std::function<void()> call);

  engine::Ref<engine::SceneObject> WinState, FailState;
  engine::Ref<engine::Button> BtnReplay, BtnNext, BtnReward, BtnChallenge, BtnFailHome, BtnFailReplay;
  engine::Ref<engine::Text> TxtDollar, TxtFailScore;
  engine::Ref<engine::SceneObject> Keys, Arrows, Slot, KeyImg, KeyContainer, Container, Dots, PosItem, linePoint,
      goPath;
  engine::Ref<CountdownSettlement> Settle;
  engine::Ref<engine::ClipPlayer> Animation, WinAnim;
  /// The reward weapon's size on the path, before it grows to twice that.
  float weaponScale = 1;
  /// How it lies on the path.
  engine::Vec3 weaponTurn{0, 0, 0};
  /// From the last slot to where the model floats, in the panel's units.
  engine::Vec2 weaponRise{0, 0};

  Qel::Data::PlayerShootParam ShootParam;
  engine::Action<> DoJob;
  int CurrLevel = 0, MaxLevel = 0, indexLevel = 0;
  float ItemOffsetY = 0;
  std::vector<engine::Vec3> DotPos;
  std::vector<engine::Ref<engine::Image>> Lines;
  std::vector<engine::Ref<BattleResultItem>> Items;
  engine::Tween TweenHandle, mTweenHandle, runningTween;
  int maxWeaponRewardLV = 60;
  std::vector<int> KeyRewardLevels = {1, 4, 7};
  std::vector<int> BoxRewardLevels = {10};
  std::vector<int> BoxLVForNewVersion = {10};
  bool isRewardWeapon = false;
  int weaponId = 0;
  int rewardMaxLevel = 0;
  bool won = false;
  bool buttonsWired = false;
};
