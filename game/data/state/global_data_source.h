#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/scenes.h"
#include "game/core/singleton.h"
#include "game/core/sound/mute_type.h"
#include "game/core/types/global_types.h"
#include "game/core/types/reward_info.h"
#include "game/core/types/ui_types.h"

namespace engine {
class Atlas;
class Sprite;
}  // namespace engine

class CallBackCountDown;
class LevelRecoveryRecordClass;

/// What all screens share for as long as the game runs: progress through the chapters, the way into a level, one
/// advert at a time, the long-running countdowns and the common atlases.
class GlobalDataSource : public Singleton<GlobalDataSource> {
 public:
  enum class ChapterResources { None, Star, Medal, All };
  enum class UserGameState { Loading, Lobby, Game };

  static constexpr int kLevelsPerChapter = 30;
  static constexpr int kFirstAnimalLevel = 10001;
  static constexpr std::string_view version = "1.2.26";
  static constexpr std::string_view content = "PECOMMEND";
  static constexpr int unlockLevel = 13;

  // Levels and chapters.
  int CurrentLevelID() const;
  /// The one that the current level is played with.
  GlobalTypes::WeaponType WeaponType() const;
  int HpMax() const;
  /// Adds to the totals, and opens the chapters and weapons that they reach.
  void UpdateUseProgress(int starNumberOffset, int medalNumberOffset);
  void SetChapter();
  /// What the next chapter still needs.
  ChapterResources GetLackOfResources() const;
  /// The normal level that opens an animal level, or 0.
  int GetJumpAnimal_Level(int animalLevelID) const;
  /// The first level below `maxLevel` that can still earn a star, or a medal; 0 when there is none.
  int GetImperfectNormalLevelID(int maxLevel) const;
  int GetImperfectAnimalLevelID(int maxLevel) const;
  /// The level to offer after the current one.
  int AutoLinkNextLevel() const;
  /// Does nothing while another entry is on its way.
  void EnterLevel(int levelID);
  /// The timed crown activity.
  ::LevelRecoveryRecordClass& LevelRecoveryRecordClass();

  // Adverts. A failure shows its own tip.
  void LoadAndShowRewardedAd(engine::Action<> successCallback);
  void CancelRewardedAdState();
  /// Hears true when the advert closes, and false when there is none or it is still open after three seconds, in
  /// which case true follows.
  void ShowInterstitialAd(engine::Action<bool> callback);

  // Countdowns that go on from one run of the game to the next.
  /// The wait before the next free-money advert.
  void CreatFreeAndADTimer();
  int FreeAndADRemainingTime() const;
  /// Starts a buff that makes a level item unlimited for a while.
  void ApplyLevelItemBuff(int levelItemBuffID);
  /// Resumes the saved buffs.
  void CreatbuffTimer();
  void CreatLevelItemBuffTimer(int levelItemBuffID, int recordPoint);
  bool HasLevelItemBuff(int levelItemID) const { return buffedItems.contains(levelItemID); }

  // Shared assets and scenes.
  engine::Asset<engine::Atlas> GetAsset(Ludra::PoolType poolType, Ludra::UIAtlas uIAtlas) const;
  engine::Asset<engine::Atlas> CommonlyAtlas();
  engine::Asset<engine::Atlas> BattleAtlas();
  engine::Asset<engine::Sprite> GetWeaponGrade(int grade);
  /// Each drops a request that is made while the one before still runs.
  void AdditiveLoadScene(std::string_view sceneName, engine::Action<> callback);
  void UnLoadScene(std::string_view sceneName, engine::Action<> callback);
  /// A panel controller that lives outside the UI root's list.
  template <class Controller>
  std::shared_ptr<Controller> CreatController(Ludra::UITag uITag, Ludra::PoolType poolType) {
    auto controller = std::make_shared<Controller>();
    controller->Init(PopTagged(uITag, poolType));
    return controller;
  }
  /// The firework over an upgraded weapon.
  static engine::Ref<engine::SceneObject> CreatUpgradeEffect();
  /// A pooled instance of a tag's template.
  static engine::Ref<engine::SceneObject> PopTagged(Ludra::UITag uITag, Ludra::PoolType poolType);

  // Music and muting.
  Qel::Sound::MuteType MuteType() const;
  void SetMuteType(Qel::Sound::MuteType flags);
  /// Despite its name, `isClear` sets the flags of `muteType`; false clears them.
  void SetMuteType(Qel::Sound::MuteType muteType, bool isClear);
  /// Clears both flags until `PlaySound` puts them back.
  void PauseSound();
  void PlaySound();
  void PlayBGAudioClip(std::string_view clipName);
  void PlayMainBGMusic();
  /// The music of the active scene.
  void PlayBGMusic();
  UserGameState GameState() const { return gameState; }
  void SetGameState(UserGameState state);
  void EnterGame() { EnterGameEvent(); }

  // The draw before a level.
  /// In per cent.
  static float GetProbability(const RewardInfo& info, RewardType type);
  int RollerCount() const { return rollerCount; }
  void SetRollerCount(int count);
  int displayItemId = 0;
  int rewardItemId = 0;
  int tempID = 0;
  RewardType rewardType = RewardType::none;

  /// Of the level being played.
  GlobalTypes::GameType gameType = GlobalTypes::GameType::Common;
  bool IsHunt() const { return gameType == GlobalTypes::GameType::Animal; }
  /// The totals are not saved: the chapter map counts them from the stored medals.
  int starNumber = 0;
  int medalNumber = 0;
  /// The totals as the lobby's counters last showed them.
  int showStarNumber = 0;
  int showMedalNumber = 0;
  /// The highest that is open. It never falls.
  int chapter = 0;
  bool freeAndADIsTimer = false;
  /// Set while a weapon panel fills itself, so that its toggles keep quiet.
  bool isIgnroeCallback = false;
  /// Of the last clip event that was relayed as a UI message.
  int animationEventIntParameter = 0;
  /// Keeps the waiting overlay open.
  bool isWait = false;
  engine::Signal<> EnterGameEvent;
  engine::Asset<engine::Sprite> countrySprite;
  engine::Asset<engine::Sprite> bgWeapon;
  int attValue = 0;
  std::string tipContent;

 private:
  int NextAnimalLevel() const;
  int NextNormalLevel() const;
  /// Refuses, with a tip, while another advert is in flight. `onTimeOut` runs if this one has not ended in time.
  bool BeginAdvert(engine::Action<> onTimeOut);
  void EndAdvert();
  void EndLevelItemBuff(int levelItemBuffID, int buffedItem);

  std::shared_ptr<::LevelRecoveryRecordClass> levelRecoveryRecordClass;
  bool isRewardADing = false;
  engine::RoutineHandle advertTimeOut;
  std::shared_ptr<CallBackCountDown> freeMoneyCountDown;
  std::map<int, std::shared_ptr<CallBackCountDown>> buffCountDowns;
  std::set<int> buffedItems;
  engine::Asset<engine::Atlas> commonlyAtlas;
  engine::Asset<engine::Atlas> battleAtlas;
  engine::SceneLoad sceneLoad;
  engine::SceneLoad sceneUnload;
  Qel::Sound::MuteType pausedMuteType = Qel::Sound::MuteType::None;
  UserGameState gameState = UserGameState::Loading;
  int rollerCount = 0;
};
