/*
 * Runs the advert manager against the local SDK, whose adverts are cards drawn in the game, and
 * checks that each request is answered the right number of times. A test sets the supply of a
 * format, launches, makes requests, and lets frames pass until the answers are in. The fixture
 * collects the answers in order, so a doubled or missing one shows up in the comparison. Some
 * tests set the supply or the device before Launch, because the manager acts on them as it starts.
 */
#include <gmock/gmock.h>

#include "engine/asset/resources.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/widget/pointer.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/services/adverts/ad_manager.h"
#include "game/services/adverts/ad_perception.h"
#include "game/services/adverts/timed_ad_request.h"
#include "game/services/analytics/kpt_ext.h"
#include "game/services/bridge/tessro_proxy.h"
#include "game/services/local_sdk/advert_card.h"
#include "tests/support/frames.h"
#include "tests/support/sdk_calls.h"
#include "tests/support/temporary_data_folder.h"

namespace corvane {
namespace {

using com::tessro::AdFormat;
using com::tessro::AdSupply;
using com::tessro::AdvertCard;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPlainLevel = 2;
// A level with ConstraintType 1 in the table below counts as timed, and its end brings no
// interstitial.
constexpr int kTimedLevel = 3;
/// Long enough for a card to run out and for its reports to come in.
constexpr float kWholeAdvert = AdvertCard::kSeconds + 0.3f;

class Adverts : public testing::Test {
 protected:
  // The level table is put in place here, before Launch creates anything that could look a level
  // up.
  Adverts() {
    auto tables = std::make_unique<TableData>();
    tables->ChallengeData = {{.ID = kPlainLevel}, {.ID = kTimedLevel, .ConstraintType = 1}};
    tables->BuildIndexes();
    DataManager::Instance().csvData = std::move(tables);
  }
  // Shutting down here ends the objects that may still hold a callback into this fixture while its
  // members are alive; members are destroyed after this body.
  ~Adverts() override { engine::Application::Shutdown(); }

  /// The SDK starts well before anything listens to it.
  void Launch() {
    com::tessro::TessroProxy::Init();
    // These frames pass between the SDK's start and the manager's creation, so the manager has to
    // cope with whatever was reported before it existed.
    RunFrames(5);
    engine::SpawnFromText("{AdManager: {}, AdPerception: {}}");
    RunFrames(10);
  }

  static void Supply(AdFormat format, AdSupply supply) { com::tessro::LocalSdk::Instance().SetSupply(format, supply); }

  void RequestReward() {
    AdManager::instance->LoadAndShowRewardedAd({nullptr, [this](bool paid, auto, auto) { answers.push_back(paid); }},
                                               15);
  }
  void RequestSimpleReward() {
    // This callback takes just the result, where RequestReward's takes three arguments, so the two
    // helpers go through different overloads.
    AdManager::instance->LoadAndShowRewardedAd({nullptr, [this](bool paid) { answers.push_back(paid); }});
  }

  static void TapSkip() {
    // Asking for a reachable point also proves that nothing covers the button; with no such point,
    // value() throws and the test fails.
    const auto point = engine::Pointer::ReachablePoint(*engine::Scenes::Find("Skip")).value();
    engine::InputFeed::FingerDown(0, point);
    RunFrames();
    // The card is modal, so the finger that presses its button must not count as held in the game
    // behind it.
    EXPECT_FALSE(engine::Input::PointerHeld());
    engine::InputFeed::FingerUp(0, point);
    RunFrames(2);
  }

  /// Ends a level, and says whether an interstitial came up in the seconds after.
  static bool EndsInAnInterstitial(int level) {
    engine::Bus::Broadcast("BATTLE_END", level);
    // The advert is looked for after half a second, and the longer run below lets it close so that
    // the next level end starts without a card.
    RunSeconds(0.5f);
    const bool shown = AdvertCard::IsShowing();
    RunSeconds(kWholeAdvert);
    return shown;
  }

  TemporaryDataFolder folder;
  SdkCalls sdk;
  std::vector<bool> answers;
};

TEST_F(Adverts, WatchingTheCardPaysOnceWhileGameTimeStandsStill) {
  Launch();
  ASSERT_TRUE(AdManager::IsInitialized());
  RequestSimpleReward();
  // A second request while the first is under way must not lead to a second answer.
  RequestSimpleReward();
  RunFrames(2);
  const float shownAt = engine::Time::Now();
  RunSeconds(AdvertCard::kSeconds - 0.2f);
  EXPECT_TRUE(AdvertCard::IsShowing());
  // The card runs on real time while the game's clock is stopped, so Now() has not moved although
  // nearly the whole advert has passed.
  EXPECT_EQ(engine::Time::Now(), shownAt);
  EXPECT_THAT(answers, IsEmpty());

  // Much longer than the card lasts, so that a late second answer would be caught.
  RunSeconds(10);
  EXPECT_FALSE(AdvertCard::IsShowing());
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Adverts, SkippingTheCardFailsOnce) {
  Launch();
  RequestReward();
  RunSeconds(0.5f);
  TapSkip();
  EXPECT_FALSE(AdvertCard::IsShowing());
  RunSeconds(10);
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Adverts, AFailedRequestIsAnsweredOnceAndTheNextOneWorks) {
  Launch();
  // Fill comes last to show that neither kind of failure leaves the manager stuck.
  for (const AdSupply supply : {AdSupply::NoFill, AdSupply::FailsToShow, AdSupply::Fill}) {
    Supply(AdFormat::RewardedAd, supply);
    RequestSimpleReward();
    RunSeconds(5);
  }
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(Adverts, ARequestWaitsTwoSecondsForFillUnlessItIsCancelled) {
  // Set before Launch so that no advert has been loaded by the time of the first request.
  Supply(AdFormat::RewardedAd, AdSupply::NoFill);
  Launch();
  RequestReward();
  RunSeconds(1);
  // The cancelled request gets no answer at all: by the check below its two seconds have long
  // passed, yet the single false belongs to the second request.
  AdManager::instance->CancelRewardedAdLoadAndPlay();
  RequestReward();
  RunSeconds(2.1f);
  EXPECT_THAT(answers, ElementsAre(false));

  RequestReward();
  // 1.5 seconds is still within the wait, so the advert that now arrives is shown for the request
  // already made.
  RunSeconds(1.5f);
  Supply(AdFormat::RewardedAd, AdSupply::Fill);
  RunSeconds(kWholeAdvert);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Adverts, AnotherRequestsTimeOutDoesNotCostAShowingAdvertItsReward) {
  Launch();
  RequestReward();
  RunFrames(2);
  // With an SDK that lets the game run on behind its advert.
  const auto card = engine::Scenes::FindFirst<AdvertCard>();
  // Disabling the card holds its countdown, and clearing the modal object lets game time pass, so
  // the second request can time out while the first advert is still open.
  card->SetEnabled(false);
  engine::Application::SetModal(nullptr);
  Supply(AdFormat::RewardedAd, AdSupply::NoFill);
  RequestReward();
  RunSeconds(3);

  // With the card running again the first request is paid, after the false of the one that timed
  // out.
  card->SetEnabled(true);
  engine::Application::SetModal(&card->Object());
  RunSeconds(kWholeAdvert);
  EXPECT_THAT(answers, ElementsAre(false, true));
}

// A screen's give-up comes while the advert shows, on an SDK that lets the game run on behind it. The advert still
// pays when it ends, unless the screen has gone and cancelled its request.
TEST_F(Adverts, AnAdvertThatEndsAfterItsScreenGaveUpStillPays) {
  // The first answer, false, is the give-up after 3 seconds. The advert's end then adds true,
  // unless Cancel came in between.
  const struct {
    bool cancelled;
    std::vector<bool> expected;
  } cases[] = {{false, {false, true}}, {true, {false}}};
  Launch();
  for (const auto& c : cases) {
    answers.clear();
    TimedAdRequest request;
    request.Start(nullptr, 3, [this](bool watched) { answers.push_back(watched); });
    RunFrames(2);
    const auto card = engine::Scenes::FindFirst<AdvertCard>();
    ASSERT_TRUE(card);
    card->SetEnabled(false);
    engine::Application::SetModal(nullptr);
    // Long enough for the 3-second give-up to be reported before the request is cancelled, so both
    // cases begin with false.
    RunSeconds(3.5f);
    if (c.cancelled) request.Cancel();

    card->SetEnabled(true);
    engine::Application::SetModal(&card->Object());
    RunSeconds(kWholeAdvert);
    EXPECT_EQ(answers, c.expected) << c.cancelled;
  }
}

TEST_F(Adverts, ABlacklistedDeviceEnablesNothingAndItsRequestsFail) {
  // The model has to be set before Launch, since it is checked as the manager starts.
  engine::Device::Facts().model = "Fiji";
  Launch();
  RequestSimpleReward();
  RunSeconds(3.1f);
  EXPECT_FALSE(AdManager::IsInitialized());
  // The SDK is started, but no call that enables an advert format follows.
  EXPECT_THAT(sdk.Take(), ElementsAre("initTessro(receiver)"));
  EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(Adverts, ALevelAlwaysStartsWhetherOrNotAnInterstitialShows) {
  Launch();
  // Each of the first four cases has one reason for no advert: no fill, no finished level, forced
  // adverts switched off, or an advert that fails to show. The last has none of them.
  const struct {
    AdSupply supply;
    int finishedLevel;
    bool noForcedAds, shows;
  } cases[] = {{AdSupply::NoFill, 1, false, false},
               {AdSupply::Fill, 0, false, false},
               {AdSupply::Fill, 1, true, false},
               {AdSupply::FailsToShow, 1, false, false},
               {AdSupply::Fill, 1, false, true}};
  for (const auto& c : cases) {
    Supply(AdFormat::InterstitialAd, c.supply);
    engine::Preferences::SetInt("CURR_MAX_LEVEL", c.finishedLevel);
    AdManager::SetNoForcedAds(c.noForcedAds);
    int starts = 0;
    AdManager::instance->TryPlayInterstitialAd({nullptr, [&] { ++starts; }}, InterstitialAdType::LEVEL_BEGIN);
    // Read straight after the call, without a frame in between. The pointer difference in the
    // message is the index of the case.
    EXPECT_EQ(AdvertCard::IsShowing(), c.shows) << &c - cases;
    RunSeconds(kWholeAdvert);
    // The callback starts the level, so a count of 0 would leave the player stuck and 2 would
    // start it twice.
    EXPECT_EQ(starts, 1) << &c - cases;
  }
}

TEST_F(Adverts, AnInterstitialClosesOnceWhetherItShowsOrFails) {
  Launch();
  for (const AdSupply supply : {AdSupply::Fill, AdSupply::FailsToShow}) {
    Supply(AdFormat::InterstitialAd, supply);
    // Recording IsShowing() inside the callback checks two things: one entry for each advert, and
    // that the card has gone by the time the game is told.
    AdManager::instance->ShowInterstitialAd({nullptr, [this] { answers.push_back(AdvertCard::IsShowing()); }});
    RunSeconds(kWholeAdvert);
  }
  EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(Adverts, TheBannerWaitsForAFinishedLevelAndObeysTheForcedAdvertsSwitch) {
  Supply(AdFormat::Banner, AdSupply::Fill);
  Launch();
  // Take also empties the log, so the next check sees just what SetBannerVisible(true) causes,
  // which is nothing before a level is finished.
  EXPECT_THAT(sdk.Take(), Contains("hideMediumRectangle()"));
  AdManager::instance->SetBannerVisible(true);
  EXPECT_THAT(sdk.Take(), IsEmpty());

  engine::Bus::Broadcast("BATTLE_END", kTimedLevel);
  AdManager::instance->SetBannerVisible(true);
  EXPECT_TRUE(com::tessro::TessroProxy::IsBannerVisible());
  AdManager::SetNoForcedAds(true);
  // With forced adverts off, even a request to show the banner hides it.
  AdManager::instance->SetBannerVisible(true);
  EXPECT_FALSE(com::tessro::TessroProxy::IsBannerVisible());
}

TEST_F(Adverts, ALevelEndsInAnInterstitialUnlessItWasTimedOrOneIsToBeSkipped) {
  Launch();
  EXPECT_FALSE(EndsInAnInterstitial(kPlainLevel));  // Players have no fill.
  // The level that ended without an advert may still be waiting for one; this lets the wait run
  // out before the supply changes.
  RunSeconds(5);
  Supply(AdFormat::InterstitialAd, AdSupply::Fill);

  // The timed level leaves the flag alone, the plain level after it uses it up, and the next plain
  // one shows its advert again.
  KPTExt::IsSkipNextINTER_Ad = true;
  EXPECT_FALSE(EndsInAnInterstitial(kTimedLevel));
  EXPECT_FALSE(EndsInAnInterstitial(kPlainLevel));
  EXPECT_TRUE(EndsInAnInterstitial(kPlainLevel));
  // The saved level is the highest finished so far, so ending level 2 after level 3 does not lower
  // it.
  EXPECT_EQ(engine::Preferences::GetInt("CURR_MAX_LEVEL"), kTimedLevel);
}

TEST_F(Adverts, ALevelEndWaitsFiveSecondsForFillUnlessThePlayerMovesOn) {
  Launch();
  // Fill after 3 seconds is in time and after 6 is too late. Opening the level screen ends the
  // wait, so even 3 seconds is too late there.
  const struct {
    float fillAfter;
    UIEnum opened;
    bool shows;
  } cases[] = {{3, UIEnum::Vectory, true}, {6, UIEnum::Vectory, false}, {3, UIEnum::Level, false}};
  for (const auto& c : cases) {
    Supply(AdFormat::InterstitialAd, AdSupply::NoFill);
    engine::Bus::Broadcast("BATTLE_END", kPlainLevel);
    engine::Bus::Broadcast("UI_OPEN", c.opened);
    RunSeconds(c.fillAfter);
    Supply(AdFormat::InterstitialAd, AdSupply::Fill);
    RunFrames(2);
    EXPECT_EQ(AdvertCard::IsShowing(), c.shows) << &c - cases;
    // Lets a shown card close, so that the next case does not find it still open.
    RunSeconds(kWholeAdvert);
  }
}

TEST_F(Adverts, ReturningToTheLobbyCountsAsALevelEndButABattleSceneShowsNoInterstitial) {
  // Both scenes are defined as empty ones, because only their names matter here.
  engine::Resources::Define("{kind: scene, path: Game}\n---\n{kind: scene, path: YardBake}");
  Supply(AdFormat::InterstitialAd, AdSupply::Fill);
  Launch();
  engine::Scenes::LoadNow("YardBake");
  EXPECT_FALSE(EndsInAnInterstitial(kPlainLevel));

  // Loading the lobby carries no level number, so the level just played is taken from here and has
  // to be set first.
  Qel::Data::PlayerProxy::Instance().param.choosenFieldID = kPlainLevel;
  engine::Scenes::LoadNow("Game");
  RunFrames(2);
  EXPECT_TRUE(AdvertCard::IsShowing());
}

}  // namespace
}  // namespace corvane
