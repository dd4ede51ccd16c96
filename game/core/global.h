#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

class DelayDisable;
class PurchaseTip;

namespace QelCore {
class OrrinFacade;
}

/// The entry object, which starts the game up, and the home of small things that all of the game uses.
class Global : public engine::Component, public GlobalTypes {
 public:
  static constexpr int weaponLevelUp_AdDayCount = 999;
  static constexpr int weaponLevelUp_AdInterval = 0;
  static constexpr int MaxLevel = 500;
  static constexpr int flag = 80;
  static constexpr bool isCnVersion = false;
  static constexpr std::string_view _atlasName = "SpriteAtlas/MateIcon";
  static constexpr std::string_view _atlasFlagName = "SpriteAtlas/NationalFlag";
  /// The bullets that a revive gives back.
  static constexpr int returnOfBullet = 3;
  /// Full stamina.
  static constexpr int physicalStandard = 5;
  /// Preference keys.
  static constexpr std::string_view timeStampChange = "CURR_TIMESTAMP";
  static constexpr std::string_view rewardMaxLevel = "REWARD_MAX_LEVEL";

  /// The level being played or entered. Setting 0 also clears `NextIsMachine`.
  static int currLevel();
  static void SetCurrLevel(int level);
  /// The level at which the player is next asked for a rating.
  static int assessmentLevel();
  static void SetAssessmentLevel(int level);

  /// The text of a `Language` row in the device's language, or `normalValue` when there is none.
  static std::string GetLanguage(int id, std::string_view normalValue = {});
  /// A balance as it is shown: in thousands, with a "K", from a million on.
  static std::string CurrencyScaleConversion(int count);
  static engine::Ref<PurchaseTip> TipOfNoEnoughCoin();

  /// Plays a pooled effect at a world position; nothing happens when there is no such effect.
  static void CreateEffect(std::string_view effectName, engine::Vec3 position);
  /// Plays a pooled effect where it is, until it is stopped.
  static engine::Ref<DelayDisable> CreateMountEffect(std::string_view effectName, bool usePool);

  /// Plays a sound effect unless it is playing already.
  static void SoundEffPlay(std::string_view clipName, bool loop = false);
  /// Plays the first of these that is not playing already.
  static void SoundEffPlay(const std::vector<std::string>& clipNameArray);
  static void SoundEffPlayCanRepeat(std::string_view clipName);
  static void SoundEffStop(std::string_view clipName);

  /// Turns the retired coins into dollars, once, and hands out the weapons that progress has earned.
  static void ReplacementOfmonetarySystem();

  static inline bool NextIsMachine = false;
  /// The scene from which the lobby was entered.
  static inline std::string preScene;
  /// The award that is shown on entering a level.
  static inline std::map<int, int> awardDic;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  ENGINE_COMPONENT(Global);

  static void InitContrastTest();
  static void InitTessro();
  void ReadFinished();
  QelCore::OrrinFacade& InitFacade();
  /// Copies the packaged data into the data folder, unless this version did so already, and then loads the tables.
  void Install(QelCore::OrrinFacade& facade);
  void Installed(QelCore::OrrinFacade& facade);
  static void LoadSplashPanel();
  void OnSceneChanged(const std::string& previous, const std::string& current);

  static inline engine::Ref<engine::SceneObject> NoEnoughCoin;
};
