/*
 * Declares the result panel that is shown after a practice battle. Show must run before the panel
 * is of use, since it sets the coins that the advert path later pays again. The request and the
 * tween are members because both outlast the call that starts them and have to be cancelled with
 * the panel.
 */
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/modes/practice/settle_fx.h"
#include "game/services/adverts/timed_ad_request.h"

namespace Qel::Data {
struct PlayerShootParam;
}  // namespace Qel::Data

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

class CsGameView;
class FlyIconAnim;

/// How a practice battle ended, with its coins, which a rewarded advert doubles once.
class PraBattleResultPanel : public engine::Component {
 public:
  /// Fills the panel in: the win or the loss, and the coins that the battle paid.
  void Show(bool won, int coins);
  void showWinOrLose(const Qel::Data::PlayerShootParam&) {}
  // Drops a pending advert request, so its callback cannot pay after the player has chosen to
  // replay; it starts no battle itself.
  void OnPlay() { cor.Cancel(); }
  void EnterMainPanel();
  void OnClickAd();
  void AniEventEnter(const std::string& sound);
  void PlaySettleFx() { fx.Play(*this); }

  int SumCoins() const { return sumCoins; }
  bool Doubled() const { return IsDouble; }

  engine::Ref<CsGameView> csView;

 private:
  ENGINE_COMPONENT(PraBattleResultPanel, totalCoins, btn_next, btn_replay, btn_next_fail, go_Win, go_fail, fx, btn_AD,
                   goLoading, goPlay, sumCoins, goBtnSuccess, goBtnFail, mImgAd, coins, btnNextNoAD, flyIconCtrl,
                   mAnimation);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void ShowWaiting(bool waiting);
  void OnReceiveReward();
  void DoDigitalGrowth(int from, int to);

  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Button> btn_next, btn_replay, btn_next_fail;
  engine::Ref<engine::SceneObject> go_Win, go_fail;
  SettleFx fx;
  engine::Ref<engine::Button> btn_AD;
  engine::Ref<engine::SceneObject> goLoading, goPlay;
  // The coins of the battle before doubling; Doubled tells whether they were paid twice.
  int sumCoins = 0;
  engine::Ref<engine::SceneObject> goBtnSuccess, goBtnFail;
  engine::Ref<engine::Image> mImgAd;
  engine::Ref<engine::Text> coins;
  // Set with the reward and not cleared again, so one panel pays the advert's coins at most once.
  bool IsDouble = false;
  engine::Ref<engine::Button> btnNextNoAD;
  engine::Ref<FlyIconAnim> flyIconCtrl;
  engine::Ref<engine::ClipPlayer> mAnimation;
  corvane::TimedAdRequest cor;
  engine::Tween tweenHandle;
};
