#pragma once

#include "engine/scene/component.h"
#include "game/lobby/sequence/main_map_show_controller.h"
#include "game/lobby/sequence/one_timer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ActivityProgress;
class CurveAnimation1;
class ScaleAnimationControlClass;
class UserMonoClass;

/// Flies the last battle's dollars and diamonds to two counters, which count up as the icons land.
class CurrencySettlement_Anim1 : public MainMapBase_FixedDelay {
 public:
  struct Counter {
    engine::Ref<ScaleAnimationControlClass> scaleAnimation;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> icon;
  };

  /// The icons start where that object then is, or at an anchored position in `root`.
  CurrencySettlement_Anim1(engine::Ref<engine::SceneObject> root, float fixedDelay,
                           engine::Ref<engine::SceneObject> CurLevelSign, engine::Vec3 localPos = {})
      : MainMapBase_FixedDelay(std::move(root), fixedDelay), m_CurLevelSign(CurLevelSign), m_localPos(localPos) {}

  void SetGold(Counter counter) { gold = std::move(counter); }
  void SetDiamond(Counter counter) { diamond = std::move(counter); }
  void OnPlay() override;

 private:
  void CreatMoneyFly(const Counter& counter, int balance, int gain, std::string_view sprite, std::string_view sound);

  engine::Ref<engine::SceneObject> m_CurLevelSign;
  engine::Vec3 m_localPos;
  Counter gold, diamond;
};

/// The same with the counters of the lobby root.
class CurrencySettlement_Anim : public CurrencySettlement_Anim1 {
 public:
  using CurrencySettlement_Anim1::CurrencySettlement_Anim1;
  void OnPlay() override;
};

/// Flies stars or medals to the player's card, each of which counts one.
class StarSettlement_Anim : public MainMapBase_FixedDelay {
 public:
  enum class Type { Star, medal };

  StarSettlement_Anim(engine::Ref<engine::SceneObject> root, float fixedDelay, engine::Ref<engine::SceneObject> targetT,
                      Type type, int count, engine::Ref<UserMonoClass> user,
                      engine::Ref<engine::SceneObject> CurLevelSign)
      : MainMapBase_FixedDelay(std::move(root), fixedDelay),
        s_targetT(targetT),
        s_type(type),
        s_count(count),
        m_User(user),
        m_CurLevelSign(CurLevelSign) {}
  void OnPlay() override;

 private:
  void CountOne();

  engine::Ref<engine::SceneObject> s_targetT;
  Type s_type;
  int s_count;
  engine::Ref<UserMonoClass> m_User;
  engine::Ref<engine::SceneObject> m_CurLevelSign;
};

/// The way of a trophy across the lobby root, to something that pulses when it is hit.
struct TrophyRoute {
  engine::Ref<CurveAnimation1> Launch(bool withOpening, engine::Action<> arrived) const;

  engine::Ref<engine::SceneObject> startPoint, endPoint, parent;
};

/// Flies one trophy, and ends when it arrives.
class MainMapTrophyFly_Anim : public MainMapBase {
 public:
  explicit MainMapTrophyFly_Anim(TrophyRoute route) : route(std::move(route)) {}
  void OnPlay() override;

 private:
  TrophyRoute route;
};

/// Flies trophies to the activity bar, which moves the sequence on once it has taken them in.
class MainMapTrophyFly_Anim1 : public MainMapBase {
 public:
  /// `isRealAdd` is false for crowns that the activity has counted already.
  MainMapTrophyFly_Anim1(TrophyRoute route, int count, engine::Ref<ActivityProgress> activityProgress, bool isRealAdd)
      : route(std::move(route)), s_count(count), s_activityProgress(activityProgress), s_isRealAdd(isRealAdd) {}
  void OnPlay() override { CreatAndPlay(s_count); }

 private:
  void CreatAndPlay(int remaining);
  void TellBar();

  TrophyRoute route;
  int s_count;
  engine::Ref<ActivityProgress> s_activityProgress;
  bool s_isRealAdd;
  OneTimer s_timer;
};
