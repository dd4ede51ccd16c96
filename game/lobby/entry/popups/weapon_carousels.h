#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/types/global_types.h"

namespace corvane {
struct WeaponDefine;
}

/// Browses the player's weapons of one type, and equips whichever is browsed to.
class WeaponCarousel {
 public:
  WeaponCarousel(const WeaponCarousel&) = delete;
  WeaponCarousel& operator=(const WeaponCarousel&) = delete;
  virtual ~WeaponCarousel() = default;

  int currentIndex() const { return s_currentIndex; }
  /// Ignores the current index and any outside the list.
  void SetCurrentIndex(int value);
  int ListCount() const { return static_cast<int>(weaponDefineList.size()); }
  /// -1 and empty for an empty list.
  int CurrentWeaponID() const;
  std::string CurrentWeaponName() const;

  /// Runs once another weapon has come into view.
  engine::Action<> moveOverEvent;

 protected:
  WeaponCarousel() = default;

  /// Starts on the weapon in use, or on the first when that is not listed.
  void Fill(GlobalTypes::WeaponType weaponType);
  virtual void ShowModel(const std::string& path, bool towardsFirst) = 0;

 private:
  void OnCurrentIndexChange(int value);

  std::vector<const corvane::WeaponDefine*> weaponDefineList;
  const corvane::WeaponDefine* weaponDefine = nullptr;
  int s_currentIndex = 0;
};

/// Leaves the model to the shop's showcase.
class BattleUI_WeaponShowControll final : public WeaponCarousel {
 public:
  explicit BattleUI_WeaponShowControll(GlobalTypes::WeaponType weaponType) { Fill(weaponType); }

  /// Takes the model off the screen.
  static void CloseShowcase();

 private:
  void ShowModel(const std::string& path, bool towardsFirst) override;
};

/// Slides the models in and out under a point of its own.
class BattleUI_WeaponShowControll_move final : public WeaponCarousel {
 public:
  static constexpr float MoveNeedTime = 1;

  BattleUI_WeaponShowControll_move(GlobalTypes::WeaponType weaponType, engine::Ref<engine::SceneObject> weaponPoint);
  ~BattleUI_WeaponShowControll_move() override { Destroy(); }

  /// Gives the models back to the pool.
  void Destroy();

 private:
  void ShowModel(const std::string& path, bool towardsFirst) override;
  void OldWeaponMove(engine::Ref<engine::SceneObject> model, bool towardsFirst);
  engine::Ref<engine::SceneObject> CreatWeaponObject(const std::string& weaponAssetPath) const;

  engine::Ref<engine::SceneObject> s_weaponPoint, s_oldWeaponObject, s_currentWeaponObject;
  engine::Tween s_tweenOldWeaponMove, s_tweenNewWeaponMove;
};
