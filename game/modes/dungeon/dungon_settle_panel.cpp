/*
 * Shows the result of a dungeon battle, pays the rewards of a win and leads out of the battle.
 * OnDungonSettle opens the win or the fail side and keeps the callback that Leave later runs. A
 * win leaves by button or by itself after a while, a defeat by its quit button. OnSettle is a
 * separate step that may put an interstitial advert before its callback.
 */
#include "game/modes/dungeon/dungon_settle_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/dungeon/dungon_level_awards.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/framework/ludra_utils.h"

ENGINE_REGISTER(DungonSettlePanel);

using corvane::Player;
using Reward = GlobalTypes::DungonRewardType;

namespace {

constexpr std::string_view kWinClip = "DungonSettleAni";

}  // namespace

void DungonSettlePanel::OnCreate() {
  // The panel's canvas needs a camera to draw with, so one is set before either side is shown.
  if (const auto canvas = Get<engine::Canvas>()) canvas->SetCamera(Ludra::Utils::CreatUICanvas());
  transWin->SetActive(false);
  tranFail->SetActive(false);
  btnFailQuit->clicked.Add(this, [this] {
    Qel::Sound::PlayClick();
    Leave();
  });
}

void DungonSettlePanel::OnDestroy() {
  tween.Cancel();
  // The effect is created under fxTrans and held by this panel, which therefore destroys it as
  // well.
  if (go_Fx) go_Fx->Destroy();
}

void DungonSettlePanel::OnDungonSettle(PlayerInfo& CurPlayer, bool isWin, engine::Action<> callBack) {
  constexpr float kFailDelay = 0.2f, kLinger = 2;
  // Stored before the sides split, since the quit button of a defeat runs it through Leave too.
  doJob = callBack;
  auto& proxy = Qel::Data::PlayerProxy::Instance();
  if (!isWin) {
    tween = engine::Tween::Delay(this, kFailDelay, [this] { tranFail->SetActive(true); });
    return;
  }
  PlayFx();
  Qel::Sound::SoundManager::Instance().Play("SE_CLASSIC_RESULT_WIN");
  mButton->clicked.Add(this, [this] { Leave(); });
  transWin->SetActive(true);
  const corvane::LevelDefine* level = Tables().GetLevelByID(proxy.param.choosenFieldID);
  score->text = std::to_string(CurPlayer.CurScore());
  // Without a level row the win still shows its score, but no rewards are shown or paid.
  if (level) HandleRewardData(*level);
  Player::Instance().SetLastDungonLevelCellInfoID(proxy.param.cellIndex);
  const auto clips = transWin->Get<engine::ClipPlayer>();
  const float length = clips && clips->Has(kWinClip) ? clips->Length(kWinClip) : 0;
  // A clip of 1.5 seconds makes the panel leave after 3.5; without the clip it leaves after 2.
  tween = engine::Tween::Delay(this, length + kLinger, [this] { Leave(); });
}

void DungonSettlePanel::Leave() {
  // The button and the automatic step lead to the same place, and only once.
  if (std::exchange(left, true)) return;
  // After a press on the button the automatic step is no longer needed.
  tween.Cancel();
  doJob();
}

// Shows the awards and pays them into the save from the same list, so both agree. Each call pays
// again, so it must run once for a win.
void DungonSettlePanel::HandleRewardData(const corvane::LevelDefine& level) {
  const std::vector<DungonLevelAward> awards = dungon::LevelAwards(level);
  dungon::ShowLevelAwards(awards, *goRewardItem, {goldIcon, talentIcon});
  Player& save = Player::Instance();
  for (const DungonLevelAward& award : awards) {
    const int id = award.awardID, count = award.awardCount;
    // A type outside these four pays nothing.
    switch (Reward{award.awardType}) {
      case Reward::Gold: save.SetDollars(save.Dollars() + count, "dungon reward gold"); break;
      case Reward::MateFragment: save.AddEquipmentFragments(id, count); break;
      case Reward::WeaponFragment: save.SetFragmentCounts(id, save.GetFragmentCounts(id) + count); break;
      case Reward::TalentPoint: save.SetTalentPoint(save.GetTalentPoint() + count); break;
    }
  }
}

void DungonSettlePanel::PlayFx() {
  if (!goFx || !fxTrans) return;
  go_Fx = goFx->Instantiate(fxTrans);
  // Clears the local offset, so the effect sits exactly at fxTrans.
  go_Fx->ResetLocalPose();
  go_Fx->SetActive(true);
}

void DungonSettlePanel::OnSettle(engine::Action<> callBack) {
  using namespace corvane;
  constexpr float kButtonBack = 2;
  // Each of these three conditions is enough to go on without an advert. The skip flag is cleared
  // on this path after the callback, which still sees it set.
  if (KPTExt::IsSkipNextINTER_Ad || !AdPerception::isOverNoAdLevel() || !AdManager::IsInterstitialLoaded()) {
    callBack();
    KPTExt::IsSkipNextINTER_Ad = false;
    return;
  }
  AdManager::instance->ShowInterstitialAd({this, [this, callBack] {
                                             // The button is hidden before the callback runs; the
                                             // checks on mButton allow for a panel without one.
                                             if (mButton) mButton->Object().SetActive(false);
                                             callBack();
                                             KPTExt::LogInterstitialAd(InterstitialAdType::LEVEL_END);
                                           }});
  // Brings the button back after two seconds, counted from the request for the advert.
  tween = engine::Tween::Delay(this, kButtonBack, [this] {
    if (mButton) mButton->Object().SetActive(true);
  });
}
