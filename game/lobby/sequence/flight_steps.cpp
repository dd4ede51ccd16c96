/*
 * Plays the flights of icons that present winnings on the lobby map. The currency and star steps
 * fly atlas icons through FlyIcons, raise the shown numbers as the icons land, and leave their
 * ending to the fixed-delay base. The trophy steps launch pooled trophies through TrophyRoute, and
 * end on arrival or through the activity bar. The balances and totals themselves are not changed
 * here, only what is on show.
 */
#include "game/lobby/sequence/flight_steps.h"

#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/lobby/activity/activity_progress.h"
#include "game/lobby/flights/curve_animations.h"
#include "game/lobby/flights/money_flight_control.h"
#include "game/ui/animation/scale_animation_control_class.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/pools/object_pool.h"
#include "game/ui/widgets/user_mono_class.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr std::string_view kTakeOffSound = "booster_collect";
constexpr std::string_view kLandingSound = "SE_GETCURRENCY";

void PlaySound(std::string_view name) { Qel::Sound::SoundManager::Instance().Play(name); }

/// Flies icons of the common atlas, and clears the flight away after the last.
void FlyIcons(const Ref<SceneObject>& root, std::string_view sprite, Vec3 origin, Vec3 worldTarget, int count,
              std::function<void(bool isLast)> landed) {
  // The callback needs the flight, which exists only after the callback has been handed over, so
  // it gets an empty box that is filled afterwards. The pointer is weak so that the callback does
  // not keep its own flight alive.
  const auto flight = std::make_shared<std::weak_ptr<MoneyFlightControl>>();
  const auto onLanding = [=](bool isLast) {
    if (const auto done = flight->lock(); done && isLast) done->Destroy();
    landed(isLast);
  };
  *flight = Ludra::Utils::CreatMoneyFlyBase(GlobalDataSource::Instance().CommonlyAtlas()->GetSprite(sprite), origin,
                                            worldTarget, count, {nullptr, onLanding}, root);
}

// The children are found by name: "gold" leads to goldBg, goldNum and goldIcon.
CurrencySettlement_Anim1::Counter TopCounter(SceneObject& root, const std::string& name) {
  const auto plate = root.Child("TOP/Point/UITopInfo/topRight/" + name + "Bg");
  return {plate->Get<ScaleAnimationControlClass>(), plate->Child(name + "Num")->Get<engine::Text>(),
          plate->Child(name + "Icon")->Get<engine::Image>()};
}

}  // namespace

// The counters are looked up first, because the base's OnPlay reads them at once.
void CurrencySettlement_Anim::OnPlay() {
  SetGold(TopCounter(*p_root, "gold"));
  SetDiamond(TopCounter(*p_root, "point"));
  CurrencySettlement_Anim1::OnPlay();
}

void CurrencySettlement_Anim1::OnPlay() {
  BattleDataSource& battle = BattleDataSource::Instance();
  const corvane::Player& player = corvane::Player::Instance();
  // The exchange takes the cached gain and leaves 0, so playing again flies nothing until a new
  // gain is cached.
  CreatMoneyFly(gold, player.Dollars(), std::exchange(battle.cacheGoldNumber, 0), "Money", "booster_appear");
  CreatMoneyFly(diamond, player.Diamonds(), std::exchange(battle.cacheDiamondNumber, 0), "Masonry", kLandingSound);
  PlaySound(kTakeOffSound);
  MainMapBase_FixedDelay::OnPlay();
}

void CurrencySettlement_Anim1::CreatMoneyFly(const Counter& counter, int balance, int gain, std::string_view sprite,
                                             std::string_view sound) {
  constexpr int kIcons = 10;
  // The balance already includes the gain: 500 with a gain of 120 starts at 380. The text is set
  // even without a gain, before the early return.
  counter.text->text = BattleDataSource::Numdispose(balance - gain);
  if (gain <= 0) return;
  const Vec3 origin = m_CurLevelSign ? Ludra::Utils::GetTargetanchoredPosition(m_CurLevelSign, p_root) : m_localPos;
  FlyIcons(p_root, sprite, origin, counter.icon->Object().Position(), kIcons,
           [=, shown = balance - gain](bool isLast) mutable {
             // Whole-number steps lose the remainder, so the last icon sets the exact balance.
             // With a balance of 500 and a gain of 25, nine icons add 2 each, from 475 to 493, and
             // the tenth shows 500. A gain below 10 moves only at the last.
             shown = isLast ? balance : shown + gain / kIcons;
             counter.text->text = BattleDataSource::Numdispose(shown);
             counter.scaleAnimation->Hit();
             PlaySound(sound);
           });
}

// One icon flies for each star or medal, and each landing counts one. The callback holds the step
// itself, since icons may land after the sequence has let go of it.
void StarSettlement_Anim::OnPlay() {
  FlyIcons(p_root, s_type == Type::Star ? "MapIconStar_UI" : "FightMedal",
           Ludra::Utils::GetTargetanchoredPosition(m_CurLevelSign, p_root), s_targetT->Position(), s_count,
           [this, keepAlive = shared_from_this()](bool) { CountOne(); });
  PlaySound(kTakeOffSound);
  MainMapBase_FixedDelay::OnPlay();
}

void StarSettlement_Anim::CountOne() {
  GlobalDataSource& shared = GlobalDataSource::Instance();
  // Raises the shown number and not the real total, and must come before UpdateUnm redraws the
  // plate.
  ++(s_type == Type::Star ? shared.showStarNumber : shared.showMedalNumber);
  m_User->Get<ScaleAnimationControlClass>()->Hit();
  m_User->UpdateUnm();
  PlaySound(kLandingSound);
}

// A pooled trophy may carry the state of its last flight, so its parent, pose, target, opening and
// callback are all set before InitData. The parent comes first, because the start position is in
// its coordinates.
Ref<CurveAnimation1> TrophyRoute::Launch(bool withOpening, engine::Action<> arrived) const {
  const auto object = Ludra::ObjectPool::Ensure().Pop(Ludra::PrefabTag::Trophy);
  object->SetParent(parent, engine::Keep::LocalPose);
  object->SetAsFirstSibling();
  object->ResetLocalPose();
  engine::RectTransform::Of(*object).SetAnchoredPosition(Ludra::Utils::GetTargetanchoredPosition(startPoint, parent));

  const auto trophy = object->Get<CurveAnimation1>();
  trophy->threeTargetPos = endPoint->Position();
  trophy->isNullOneStage = !withOpening;
  // Captures copies of the end point and the action instead of the route, so it does not depend on
  // the route during the flight.
  trophy->overCallback = {nullptr, [target = endPoint, arrived] {
                            target->Get<ScaleAnimationControlClass>()->Hit();
                            PlaySound(kLandingSound);
                            arrived();
                          }};
  trophy->InitData();
  PlaySound(kTakeOffSound);
  return trophy;
}

void MainMapTrophyFly_Anim::OnPlay() {
  route.Launch(true, {this, [this] { EndCallBack(); }});
}

// Launches one trophy and sets a timer for the next. A count of 3 runs with 3, 2 and 1 remaining,
// 0.04 seconds apart: the first has the opening, and the last tells the bar. A count of 1 does
// both.
void MainMapTrophyFly_Anim1::CreatAndPlay(int remaining) {
  constexpr float kSecondsApart = 0.04f, kTimerInterval = 0.02f;
  const bool isLast = remaining <= 1;
  const auto trophy =
      route.Launch(remaining == s_count, isLast ? engine::Action<>(this, [this] { TellBar(); }) : nullptr);
  if (isLast) return;
  s_timer.Start(trophy->Object(), kSecondsApart, kTimerInterval, {this, [=, this] { CreatAndPlay(remaining - 1); }});
}

void MainMapTrophyFly_Anim1::TellBar() {
  // The activity may have ended during the flight, and a hidden bar would never move the sequence on.
  if (!s_activityProgress->IsRunning()) return EndCallBack();
  s_activityProgress->ShowCountText(s_count);
  // The call is made even when nothing is to be added: for a new crown the bar shows the text for
  // 1 and is given 0.
  s_activityProgress->AddCount(s_isRealAdd ? s_count : 0);
}
