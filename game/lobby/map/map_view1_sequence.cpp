/*
 * Queues the steps that the map plays when it is shown, and starts them. AnimAdd empties the
 * shared controller and fills it through AddReturnSteps after a battle, or AddPlainSteps
 * otherwise; the smaller methods each add a part. Places and hunts are worked out while the steps
 * are being added, so the layout, signLevel and the hunt's cell must be ready by then. What has to
 * happen during play is wrapped by AddAction.
 */
#include "engine/animation/clip_player.h"
#include "engine/widget/rect_transform.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/activity/activity_progress.h"
#include "game/lobby/activity/level_recovery_record_class.h"
#include "game/lobby/entry/level_introduce_panel.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/map_page1.h"
#include "game/lobby/map/map_view1.h"
#include "game/lobby/sequence/flight_steps.h"
#include "game/lobby/sequence/map_steps.h"
#include "game/ui/framework/global_constans.h"

using corvane::Player;
using engine::Vec2;
using Qel::Data::PlayerProxy;

namespace {

template <class Step, class... Args>
void Add(Args&&... args) {
  BattleDataSource::Instance().MainMapShowController().Add(std::make_shared<Step>(std::forward<Args>(args)...));
}

bool IsHunt(int levelID) { return levelID >= GlobalDataSource::kFirstAnimalLevel; }

/// How many levels the player has passed beyond the one that opens the hunts.
int LevelsSinceHuntsOpened() {
  // Zero right after the opening level is passed, and negative before: if level 10 opens the
  // hunts, 8 gives -2.
  return PlayerProxy::Instance().maxlevel() - Ludra::GlobalConstans::minAnimalOpenLevel();
}

}  // namespace

void MapView1::AnimAdd() {
  constexpr float kStartDelay = 0.04f, kTimerInterval = 0.02f;
  BattleDataSource& battle = BattleDataSource::Instance();
  MainMapShowController& sequence = battle.MainMapShowController();
  sequence.Reset();
  if (battle.isLevelEnd) {
    AddReturnSteps();
  } else {
    AddPlainSteps();
  }

  // The mask goes up before play starts and comes down in the sequence's end callback, which holds
  // the mask itself and not the map.
  const auto mask = m_Parent->Child("Mask");
  mask->SetActive(true);
  sequence.overCallback = {nullptr, [mask] { mask->SetActive(false); }};
  // So that the frames before the first step do not show the start of the road.
  scroller->setContentAnchoredPosition({0, std::min(-ScrollHeightOf(CurLevelSign->AnchoredPosition()), 0.0f)});
  // The hunt's cell shows its icon a step or more in: it is made meanwhile, once the lobby's loading, where the memory
  // peaks, is over.
  const auto play = [this, &sequence] {
    // Both hunts are needed: after a new hunt is passed, the cell first shows the passed one and
    // then moves to the next.
    for (const int hunt : {ShownHunt(), PlayerProxy::Instance().maxlevelAnimal()}) ChallengeItem::PrepareIcon(hunt);
    sequence.Play();
  };
  startTimer.Start(Object(), kStartDelay, kTimerInterval, {nullptr, play});
}

void MapView1::AddPlainSteps() {
  const int hunt = ShownHunt();
  // The exchange comes first, so the request is used up even if the tables have no such level.
  if (std::exchange(hsa, false) && Tables().GetLevelByID(Global::currLevel())) {
    AddLocation(PlaceOfHunt(hunt));
    Add<MainMapItemShow>(Global::currLevel());
  } else {
    AddLocation(signLevel);
  }
  AddSignStep();
  if (hunt != 0 && LevelsSinceHuntsOpened() >= 0) AddAction([this, hunt] { ShowAnimation1(hunt); });
}

// First comes what was just played, then the winnings, and last the way to the next level. The
// cell must stay on the passed hunt until the currency flight, which starts from it, has been
// queued ahead of the move.
void MapView1::AddReturnSteps() {
  constexpr float kCurrencySeconds = 2.5f;
  const bool passedNewHunt = BattleDataSource::Instance().UpdateSave;
  const int next = GlobalDataSource::Instance().AutoLinkNextLevel();
  if (passedNewHunt) {
    const int passed = PlayerProxy::Instance().maxlevelAnimal();
    AddLocation(PlaceOfHunt(passed));
    AddAction([this, passed] { ShowAnimation1(passed); });
  } else {
    AddRevealSteps();
  }
  Add<CurrencySettlement_Anim>(m_Parent, kCurrencySeconds,
                               passedNewHunt ? &animalCell->Object() : &CurLevelSign->Object());
  AddAction([this] { ShowTotals(); });
  AddTrophyStep();
  if (passedNewHunt) AddHuntMoveSteps();
  AddSignStep();
  AddLocation(IsHunt(next) ? PlaceOfHunt(ShownHunt()) : signLevel);
  AddFirstHuntDialog();
  // An id that the tables do not have ends the sequence without a popup.
  if (Tables().GetLevelByID(next)) Add<MainMapItemShow>(next);
}

void MapView1::AddRevealSteps() {
  const int played = Global::currLevel();
  const int hunt = ShownHunt();
  AddLocation(IsHunt(played) ? PlaceOfHunt(hunt) : layout.PlaceOf(played));
  // Stars are revealed only for a level with a slot on the map.
  if (const auto slot = layout.SlotOf(played)) Add<RewardStarAndCrown_Anim>(layout.pages[slot->page], slot->index);

  if (hunt == 0 || LevelsSinceHuntsOpened() < 0) return;
  BattleDataSource::Instance().firstAnimalLevel = animalCell->Get<engine::RectTransform>();
  // Just after the opening level is passed the difference is 0, and the cell waits for its turn in
  // the sequence. From 1 upwards it was there already, so it shows at once.
  if (LevelsSinceHuntsOpened() > 0) return ShowAnimation1(hunt);
  AddAction([this, hunt] { ShowAnimation1(hunt); });
}

void MapView1::AddTrophyStep() {
  const auto flyTrophies = [this](int count, bool isRealAdd) {
    const auto bar = m_Parent->Child("ActivityProgress");
    Add<MainMapTrophyFly_Anim1>(TrophyRoute{m_Parent->Child("point"), bar->Child("BG/Image/Trophy"), m_Parent}, count,
                                bar->Get<ActivityProgress>(), isRealAdd);
  };
  LevelRecoveryRecordClass& activity = GlobalDataSource::Instance().LevelRecoveryRecordClass();
  // A new crown sends one trophy that adds nothing to the bar's count. Otherwise the first-reward
  // guide, due once, sends one for each crown and does add them; its flag is cleared even with no
  // crowns.
  if (BattleDataSource::Instance().cacheStarOffset == BattleDataSource::kNewCrown && !activity.IsError()) {
    flyTrophies(1, false);
  } else if (Player::Instance().HasNeedGuid(Global::GuidType::firstReward) && activity.HasData(true)) {
    Player::Instance().SetGuid(Global::GuidType::firstReward, false);
    if (layout.crowns > 0) flyTrophies(layout.crowns, true);
  }
}

void MapView1::AddHuntMoveSteps() {
  const int hunt = ShownHunt();
  // With no next hunt on the map, ShownHunt gives the passed one, and the cell stays.
  if (hunt == PlayerProxy::Instance().maxlevelAnimal()) return;
  const auto animator = animalCell->go_Animal->Get<engine::ClipPlayer>();
  Add<LevelOpenClose_Anim>(animator, "MapItemAnimalDisappear", &animalCell->Object(), true);
  // Must sit between the two clips: the cell changes hunt and place while it is hidden.
  AddAction([this, hunt] { ShowAnimation(hunt); });
  AddLocation(PlaceOfHunt(hunt));
  Add<LevelOpenClose_Anim>(animator, "MapItemAnimalAppear", &animalCell->Object(), true);
}

void MapView1::AddFirstHuntDialog() {
  const bool isDue = ShownHunt() == GlobalDataSource::kFirstAnimalLevel && LevelsSinceHuntsOpened() >= 0 &&
                     PlayerProxy::Instance().maxlevelAnimal() == 0 &&
                     Player::Instance().HasNeedGuid(Global::GuidType::AnimalFirst);
  if (isDue) Add<NoviceGuidance_Anim>(m_Parent->Child("NewGuidePanel")->Get<LevelIntroducePanel>());
}

void MapView1::AddSignStep() {
  constexpr Vec2 kSignOffset(-5, 2);
  // The offset applies to the step's target alone: a level at (300, 900) puts the sign at (295,
  // 902).
  Add<CircleLocation_Anim>(CurLevelSign, signLevel + kSignOffset);
}

// Scrolling up moves the content down, hence the minus: a scroll height of 1200 is a position of
// -1200.
void MapView1::AddLocation(Vec2 place) { Add<MainMapLocation>(scroller, -ScrollHeightOf(place)); }

void MapView1::AddAction(std::function<void()> action) {
  const engine::Action<> guarded(this, std::move(action));
  // The step ends as soon as the action returns, so it takes no time of its own. The outer action
  // has no owner, and calls end after the guarded one.
  Add<StageReward_Anim>(engine::Action<engine::Action<>>(nullptr, [guarded](engine::Action<> end) {
    guarded();
    end();
  }));
}
