/*
 * Settles a won level with up to three stars, driven largely by events of its own clip.
 * SettleAniPlay stores the parameters that the later steps read, sets up the stars and starts the
 * clip. The clip's events then play each star and count the coins and leftover bullets, and the
 * banner and the caller's callback come after the clip. OnSettle is the way out, with an
 * interstitial advert in between when one may be shown.
 */
#include "game/hud/settlement/game_win_settle.h"

#include "engine/animation/clip_player.h"
#include "engine/render/effects/particles.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/ui_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/adverts/ad_types.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/ui/kit/language_label.h"

using corvane::KPTExt;
using Qel::Data::ShootPhase;

ENGINE_REGISTER(GameWinSettle, SettleAniEventCopper, SettleAniEventSilver, SettleAniEventGlod, PlayFigureAni,
                OnSettleStart, OnScoreShow, PlaySound);

void GameWinSettle::OnCreate() {
  animation = Get<engine::ClipPlayer>();
  WinSettlement::OnCreate();
  score->text = Translated("SCORE");
}

// The result depends on `param_`, so it is meaningful only once SettleAniPlay has stored the
// parameters.
int GameWinSettle::Coins() const { return settlement::StarCoins(settlement::BattleLevel(), param_.phase, false); }

void GameWinSettle::SettleAniPlay(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack) {
  constexpr float kMusicDelay = 1, kCallbackDelay = 0.3f;
  param_ = param;
  mButton->clicked.Add(this, [callBack] {
    if (callBack) callBack();
  });
  // A lost level skips the whole show and goes straight to the callback; the button has been wired
  // by then.
  if (param.winLose == Qel::Data::WinOrLose::Lose) {
    if (callBack) callBack();
    return;
  }
  acquireDollars->text = "0";
  if (fx) engine::Particles::PlayAll(*fx->Instantiate(Object().Child("Effects")));
  PlaySound("SE_RESULT_WIN");
  Later(kMusicDelay, [] { Qel::Sound::SoundManager::Instance().PlayBGM("BGM_LOBBY"); });
  currScore->text = std::to_string(param.score);

  const int stars = param.phase == ShootPhase::Copper   ? 1
                    : param.phase == ShootPhase::Silver ? 2
                    : param.phase == ShootPhase::Gold   ? 3
                                                        : 0;
  star_1->SetActive(stars >= 1);
  star_2->SetActive(stars >= 2);
  star_3->SetActive(stars >= 3);
  // Each star owns three consecutive entries of the list. Silver gives 2 stars, so entries 0 to 5
  // are on and the rest are off.
  for (size_t i = 0; i < starList.size(); ++i) starList[i]->SetActive(static_cast<int>(i) < stars * 3);

  m_aDButton->Object().SetActive(false);
  m_sureButton->Object().SetActive(false);
  // Play returns the clip's length and OnDouble the banner's, so the callback comes 0.3 seconds
  // after both have run.
  Later(animation->Play(), [this, callBack] {
    const float banner = OnDouble(param_.goldItemRate);
    Later(banner + kCallbackDelay, [callBack] {
      if (callBack) callBack();
    });
  });
}

void GameWinSettle::SettleAniEventCopper() {
  // All three flags are worked out in this first event, so it has to fire before the silver and
  // gold ones, which only read them. The range test relies on Silver lying between Copper and Gold
  // in the enum.
  isPlay1 = param_.phase >= ShootPhase::Copper && param_.phase <= ShootPhase::Gold;
  isPlay2 = param_.phase == ShootPhase::Silver || param_.phase == ShootPhase::Gold;
  isPlay3 = param_.phase == ShootPhase::Gold;
  if (isPlay1) PlayStar(star_1);
}

void GameWinSettle::SettleAniEventSilver() {
  if (isPlay2) PlayStar(star_2);
}

void GameWinSettle::SettleAniEventGlod() {
  if (isPlay3) PlayStar(star_3);
}

void GameWinSettle::PlayStar(const engine::Ref<engine::SceneObject>& star) {
  if (ani) {
    // The same clip serves every star, so it is rewound to start from its beginning each time.
    ani->Rewind();
    ani->Play();
  }
  if (const auto sparkle = star->GetInChildren<engine::Particles>()) engine::Particles::PlayAll(sparkle->Object());
  PlaySound("SE_STAR");
}

void GameWinSettle::PlayFigureAni() {
  constexpr float kBulletSeconds = 1.5f;
  PlaySound("SE_SCORE_SHOW");
  const int coins = Coins();
  // The coins are booked here, in the clip's event, and not when the panel opens. Each call adds
  // them again, so the clip should fire this event once.
  UIManager::SetTempCoins(UIManager::TempCoins() + coins);
  const float seconds = param_.phase == ShootPhase::Copper   ? 0.14f
                        : param_.phase == ShootPhase::Silver ? 0.78f
                        : param_.phase == ShootPhase::Gold   ? 0.87f
                                                             : 0;
  count = settlement::Count(acquireDollars, 0, coins, seconds);
  Later(0, [this] {
    if (param_.residueBullets <= 0) return;
    m_residueBullets->SetActive(true);
    // This count runs downwards: 5 leftover bullets go from x5 to x0. The first child of the
    // object must carry the text.
    bullets = settlement::Count(m_residueBullets->ChildAt(0)->Get<engine::Text>(), param_.residueBullets, 0,
                                kBulletSeconds, "x{0}");
  });
}

void GameWinSettle::OnSettle(engine::Action<> callBack) {
  constexpr float kButtonBack = 2;
  // An advert needs all three conditions; otherwise the callback runs at once. The skip flag lasts
  // for one settlement only, because the path without an advert clears it after the callback.
  if (!KPTExt::IsSkipNextINTER_Ad && corvane::AdPerception::isOverNoAdLevel() &&
      corvane::AdManager::IsInterstitialLoaded()) {
    // With an advert the callback waits for the advert's own callback, which also hides the
    // button. A separate two-second timer shows the button again.
    corvane::AdManager::instance->ShowInterstitialAd({this, [this, callBack] {
                                                        mButton->Object().SetActive(false);
                                                        if (callBack) callBack();
                                                        KPTExt::LogInterstitialAd(
                                                            corvane::InterstitialAdType::LEVEL_END);
                                                      }});
    Later(kButtonBack, [this] { mButton->Object().SetActive(true); });
    return;
  }
  if (callBack) callBack();
  KPTExt::IsSkipNextINTER_Ad = false;
}
