/*
 * Shows the result of a ranked battle and then hands control back through the stored doJob. A loss
 * waits for the quit button, while a win records the level, plays its clip and leaves by itself
 * after a delay. Both paths empty doJob as they take it, so the battle's ending runs at most once.
 */
#include "game/modes/ranking/ranking_settle_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/corvane_utils.h"
#include "game/data/save/player.h"
#include "game/modes/ranking/ranking_manager.h"

using corvane::Player;

ENGINE_REGISTER(RankingSettlePanel);

namespace {

constexpr float kFailDelay = 0.2f, kAfterWinClip = 2;
constexpr std::string_view kWinClip = "DungonSettleAni";

}  // namespace

void RankingSettlePanel::OnCreate() {
  if (mCamera) {
    // Instantiated without a parent, so OnDestroy has to destroy it along with the panel.
    canvasCamera = mCamera->Instantiate();
    const auto camera = canvasCamera->Get<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kCameraSize;
    if (const auto canvas = Get<engine::Canvas>()) canvas->SetCamera(camera);
  }
  goWin->SetActive(false);
  goFail->SetActive(false);
  btnFailQuit->clicked.Add(this, [this] {
    Qel::Sound::PlayClick();
    if (const auto job = std::exchange(doJob, {})) job();
  });
}

void RankingSettlePanel::OnDestroy() {
  if (canvasCamera) canvasCamera->Destroy();
}

void RankingSettlePanel::ShowWinOrFail(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack) {
  doJob = callBack;
  if (!isWin) {
    // doJob stays stored here: on a loss, only the quit button runs it.
    tween = corvane::Game::DelayedCall(this, [this] { goFail->SetActive(true); }, kFailDelay);
    return;
  }
  PlayFx();
  Qel::Sound::SoundManager::Instance().Play("SE_CLASSIC_RESULT_WIN");
  goWin->SetActive(true);
  score->text = std::to_string(CurPlayer.CurScore());
  OnChangeRankLevel();
  RankingManager::Instance().curLv = 0;
  corTimer = Start(RankingManager::ShowRunTime(textTime, RankingManager::SecondsSinceRunStart));
  const auto clips = goWin->Get<engine::ClipPlayer>();
  const float clipSeconds = clips ? clips->Play(kWinClip) : 0;
  const auto leave = [this] {
    if (const auto job = std::exchange(doJob, {})) job();
  };
  // A clip of 1.5 seconds leaves after 3.5; without a clip player the wait is just the 2 seconds.
  tween = corvane::Game::DelayedCall(this, leave, clipSeconds + kAfterWinClip);
}

// With a RankingLevelCount of 20, a stored level of 18 becomes 19 and the method returns; 19
// becomes 20, so the run's time is fixed and the player's entry joins the top 50.
void RankingSettlePanel::OnChangeRankLevel() {
  Player& player = Player::Instance();
  const int won = player.RankingLv() + 1;
  player.SetRankingLv(won);
  if (won < RankingManager::RankingLevelCount) return;
  player.SetRankTime(corvane::Utils::timestamp() - player.StartRankTime());
  if (const auto own = player.MRankData()) RankingManager::Instance().AddPlayerRankToTop50(own);
}

void RankingSettlePanel::PlayFx() {
  // The effect is optional: without a template or a parent the win is shown without it.
  if (!goFx || !fxTrans) return;
  go_Fx = goFx->Instantiate(fxTrans);
  go_Fx->SetLocalPosition({0, 0, 0});
  go_Fx->SetActive(true);
}
