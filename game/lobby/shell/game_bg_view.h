#pragma once

#include "engine/asset/resource.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Qel::Data {
struct PlayerShootParam;
}

class GameView;

/// The counters and buttons around the lobby's map.
class GameBGView : public engine::Component {
 public:
  /// Plays the enter animation, unless it is playing.
  void PlayAni();
  /// Shows the balances, less what the return from a battle has yet to fly in.
  void Refresh();
  void SetGoldNumber(int dollars);
  void SetDiamondNumber(int diamonds);
  void RefreshTaskRedPoint();
  void showWinOrLoseBg(const Qel::Data::PlayerShootParam& result);

  void OnClickBtnWeapon();
  void OnClickBtnEvaluate();
  void OnClickBtnADGold();
  void OnClickBtnDungon();
  void EnterAdReward();
  void OnClickBtnLottery();
  void OnClickBtnTask();
  /// The enter animation's last event.
  void AnimationEnd();

  /// Whether the scene with the weapon showcase has been loaded for this lobby.
  static inline bool isAddArsenal_upgradeOver = false;
  /// For a screen that takes the lobby's place, and makes a new tab bar when it closes.
  void LeaveLobby();

 private:
  ENGINE_COMPONENT(GameBGView, bgImg, winBg, loseBg, dollarTxt, diamondTxt, ani, btnDungon, btnAdReward, btnAdGold,
                   gameView, btnTask, btnLottery, taskRedPoint, BtnEvaluate, goGuide, m_btnWeapon);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void ShowDungeonButton();

  engine::Ref<engine::Image> bgImg;
  engine::Asset<engine::Sprite> winBg, loseBg;
  engine::Ref<engine::Text> dollarTxt, diamondTxt;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::SceneObject> btnDungon, btnAdReward, btnAdGold, btnTask, btnLottery, BtnEvaluate, m_btnWeapon;
  engine::Ref<GameView> gameView;
  engine::Ref<engine::SceneObject> taskRedPoint;
  /// Highlights the dungeon button when it first shows.
  engine::Ref<engine::SceneObject> goGuide;
};
