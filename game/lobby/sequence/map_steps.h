#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/lobby/sequence/main_map_show_controller.h"

namespace engine {
class ClipPlayer;
class RectTransform;
}  // namespace engine

class LevelIntroducePanel;
class ScrollableAreaController1;
struct MapPageData;

/// Scrolls the map to a height, and rests there for a moment.
class MainMapLocation : public MainMapBase {
 public:
  MainMapLocation(engine::Ref<ScrollableAreaController1> scroller, float y)
      : s_scroller(std::move(scroller)), s_y(std::min(y, 0.0f)) {}
  void OnPlay() override;

 private:
  engine::Ref<ScrollableAreaController1> s_scroller;
  float s_y;
};

/// Reveals the crown or the stars over a level's cell, while the sequence goes on.
class RewardStarAndCrown_Anim : public MainMapBase {
 public:
  RewardStarAndCrown_Anim(std::shared_ptr<MapPageData> page, int index) : m_Page(std::move(page)), m_Index(index) {}
  void OnPlay() override;

 private:
  std::shared_ptr<MapPageData> m_Page;
  int m_Index;
};

/// Runs an action, which is handed the call that ends the step.
class StageReward_Anim : public MainMapBase {
 public:
  explicit StageReward_Anim(engine::Action<engine::Action<>> action) : s_haveCallback_Action(std::move(action)) {}
  void OnPlay() override {
    s_haveCallback_Action({this, [this] { EndCallBack(); }});
  }

 private:
  engine::Action<engine::Action<>> s_haveCallback_Action;
};

/// Shows or hides a cell, and waits for one of its clips.
class LevelOpenClose_Anim : public MainMapBase {
 public:
  LevelOpenClose_Anim(engine::Ref<engine::ClipPlayer> anim, std::string animName,
                      engine::Ref<engine::SceneObject> level, bool isOpen)
      : m_LevelAnim(std::move(anim)), m_AnimName(std::move(animName)), m_Anim(std::move(level)), m_IsOpen(isOpen) {}
  void OnPlay() override;

 private:
  engine::Ref<engine::ClipPlayer> m_LevelAnim;
  std::string m_AnimName;
  engine::Ref<engine::SceneObject> m_Anim;
  bool m_IsOpen;
};

/// Drops the sign on the next level, while the sequence goes on.
class CircleLocation_Anim : public MainMapBase {
 public:
  CircleLocation_Anim(engine::Ref<engine::RectTransform> CurLevelSign, engine::Vec2 currPos)
      : m_CurLevelSign(std::move(CurLevelSign)), m_CurrPos(currPos) {}
  void OnPlay() override;

 private:
  engine::Ref<engine::RectTransform> m_CurLevelSign;
  engine::Vec2 m_CurrPos;
};

/// Introduces the hunts. The dialog moves the sequence on when it is closed.
class NoviceGuidance_Anim : public MainMapBase {
 public:
  explicit NoviceGuidance_Anim(engine::Ref<LevelIntroducePanel> dialog) : m_firstAnimal(std::move(dialog)) {}
  void OnPlay() override;

 private:
  engine::Ref<LevelIntroducePanel> m_firstAnimal;
};

/// Opens the panel through which a level is entered.
class MainMapItemShow : public MainMapBase {
 public:
  explicit MainMapItemShow(int levelID) : m_CurrLevel(levelID) {}
  void OnPlay() override;

 private:
  int m_CurrLevel;
};

/// Lets the activity bar make its entrance.
class FirstOpenReward_Anim : public MainMapBase_FixedDelay {
 public:
  FirstOpenReward_Anim(engine::Ref<engine::SceneObject> root, float fixedDelay, engine::Ref<engine::ClipPlayer> anim)
      : MainMapBase_FixedDelay(std::move(root), fixedDelay), animation(std::move(anim)) {}
  void OnPlay() override;

 private:
  engine::Ref<engine::ClipPlayer> animation;
};

/// Runs an action, and holds the sequence until someone else moves it on.
class OpenBox_Anim : public MainMapBase {
 public:
  explicit OpenBox_Anim(engine::Action<> action) : s_action(std::move(action)) {}
  void OnPlay() override { s_action(); }

 private:
  engine::Action<> s_action;
};

/// Only holds the sequence.
class CrownSettlement_Anim : public MainMapBase {};
