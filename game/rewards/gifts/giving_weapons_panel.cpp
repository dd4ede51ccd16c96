/*
 * Decides which gift is due around a level and runs the popup that hands it over. OpenIfDue spawns
 * the panel and sets it up as currency or weapon, and the button then takes the matching path.
 * Dollars go through UISettle, which counts them up and pays them, while a weapon is at once
 * marked as owned and in use. A free weapon leads straight into the level, the other gifts to the
 * rating prompt, which receives the same cell or level number. Each component has a flag that lets
 * its claim through once.
 */
#include "game/rewards/gifts/giving_weapons_panel.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/to_evaluate.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/shell/game_bg_view.h"
#include "game/lobby/shell/game_view.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/toasts/multiple_languages_info.h"

using corvane::Player;

namespace {

constexpr std::string_view kPanelClip = "GiveGiftsPanelAni";
constexpr std::string_view kCountClip = "CountMoneyNewAni";
constexpr std::string_view kRatingPrompt = "UnPack/EvaluationOfPromptNew";
constexpr int kFirstGiftWeapon = 16, kSecondGiftWeapon = 2;
constexpr int kFirstGiftLevel = 25, kSecondGiftLevel = 38, kCurrencyGiftLevel = 7;

void OpenRating(engine::Ref<ChallengeItem> cell, int level) {
  const auto prompt = engine::Spawn(kRatingPrompt, GameView::root)->Get<ToEvaluate>();
  prompt->item = cell;
  prompt->level = level;
}

}  // namespace

ENGINE_REGISTER(UISettle, PlayfigureAni, ReceiveCurrency);
ENGINE_REGISTER(GivingWeaponsPanel, OnClickGift, OnClickWeapon, OnClickOnIOS);

void UISettle::OnCreate() {
  clickToReceive->clicked.Add(this, [this] { ReceiveCurrency(); });
}

void UISettle::OnSettleRewardCurrency(int dollarsGiven, int diamondsGiven) {
  dollars = dollarsGiven;
  diamonds = diamondsGiven;
}

// The texts are cleared so that no old figures show before the clip calls PlayfigureAni, which
// starts the count.
float UISettle::PalyEnterAni() {
  Box->SetEnabled(true);
  dollarText->text.clear();
  diamondText->text.clear();
  return ani->Play(kCountClip);
}

void UISettle::PlayfigureAni(float length) {
  // One share from 0 to 1 drives both labels, so they finish together: at 0.5, a gift of 1000
  // dollars reads 500. The tween changes labels only; the payment uses the full amounts even if
  // the count is cut short.
  counting = engine::Tween::Value(this, 0, 1, length, [this](float share) {
    // Halves go to the even neighbour, as the default rounding does.
    dollarText->text = std::to_string(static_cast<int>(std::nearbyint(share * static_cast<float>(dollars))));
    diamondText->text = std::to_string(static_cast<int>(std::nearbyint(share * static_cast<float>(diamonds))));
  });
}

void UISettle::ReceiveCurrency() {
  // A second click finds the flag already set and leaves, so the gift is not paid twice.
  if (std::exchange(received, true)) return;
  counting.Cancel();
  SetCurrency(1);
  // Has to follow the payment, or the counters would show the balance from before it.
  if (const auto counters = engine::Scenes::FindFirst<GameBGView>()) counters->Refresh();
  // OfferFor looks for this key, so the currency gift is not offered again.
  engine::Preferences::SetInt(kReceivedKey, 1);
  parents->SetActive(false);
  OpenRating(givingWeapon ? givingWeapon->item : nullptr, givingWeapon ? givingWeapon->level : 0);
  parents->Destroy();
}

void UISettle::SetCurrency(int multiple) {
  Player& player = Player::Instance();
  player.SetDollars(player.Dollars() + multiple * dollars, "uisettle gold");
  player.SetDiamonds(player.Diamonds() + multiple * diamonds);
}

// Level 25 can give weapon 16 on either path, as FreeWeapon when moving on and as Weapon at the
// rating step. Level 38 gives weapon 2 only when moving on, and level 7 gives dollars only at the
// rating step. Owning the weapon ends its offer.
GivingWeaponsPanel::Offer GivingWeaponsPanel::OfferFor(int level, bool ratingStep) {
  const bool ownsFirst = Player::Instance().IsWeaponOwn(kFirstGiftWeapon);
  if (!ratingStep) {
    if (level == kFirstGiftLevel && !ownsFirst) return {Gift::FreeWeapon, kFirstGiftWeapon};
    if (level == kSecondGiftLevel && !Player::Instance().IsWeaponOwn(kSecondGiftWeapon)) {
      return {Gift::FreeWeapon, kSecondGiftWeapon};
    }
    return {};
  }
  // The stored maxlevel must be exactly 6. Once it is 7 or more, level 7 no longer brings the
  // dollars, even if they were never claimed.
  if (level == kCurrencyGiftLevel && Qel::Data::PlayerProxy::Instance().maxlevel() == kCurrencyGiftLevel - 1 &&
      !engine::Preferences::Has(UISettle::kReceivedKey)) {
    return {Gift::Currency, 0};
  }
  if (level == kFirstGiftLevel && !ownsFirst) return {Gift::Weapon, kFirstGiftWeapon};
  return {};
}

engine::Ref<GivingWeaponsPanel> GivingWeaponsPanel::OpenIfDue(int level, bool ratingStep,
                                                              engine::Ref<ChallengeItem> cell) {
  const Offer offer = OfferFor(level, ratingStep);
  if (offer.gift == Gift::None) return nullptr;
  const auto panel = engine::Spawn(kTemplate, GameView::root)->Get<GivingWeaponsPanel>();
  panel->item = cell;
  // A cell already leads to its level, so the number is kept only when there is no cell.
  panel->level = cell ? 0 : level;
  if (offer.gift == Gift::Currency) {
    // The default is a weapon, so without this the button would run OnClickWeapon.
    panel->isWeapon = false;
    panel->OnGiveCurrency();
  } else {
    panel->OnGiveWeapon(offer.weaponID, offer.gift == Gift::FreeWeapon);
  }
  return panel;
}

void GivingWeaponsPanel::OnCreate() {
  ani->Play(kPanelClip);
  Qel::Sound::SoundManager::Instance().Play("UI_TURN_OUT");
}

void GivingWeaponsPanel::OnFirstFrame() {
  // The choice is made at the click, not here, so it follows whatever isWeapon holds by then.
  btn->clicked.Add(this, [this] { isWeapon ? OnClickWeapon() : OnClickGift(); });
  SetTheLanguage();
}

void GivingWeaponsPanel::SetTheLanguage() {
  const auto& prompts = MultipleLanguagesInfo::languageDicNewVersion;
  // A language without an entry leaves the text as it is.
  if (const auto found = prompts.find(engine::Device::SystemLanguage()); found != prompts.end()) {
    mText->text = found->second.giveHints;
  }
}

void GivingWeaponsPanel::OnGiveCurrency() {
  rewardName->text = Translated("GIFT");
  currlevel->SetActive(false);
  img_box->SetActive(true);
}

void GivingWeaponsPanel::OnGiveWeapon(int id, bool isFree) {
  weaponID = id;
  if (const auto* weapon = Tables().GetWeaponByid(id)) rewardName->text = Translated(weapon->name);
  currlevel->SetActive(true);
  // Every id other than the second gift's gets the sprite of weapon 16, so a further gift weapon
  // needs its own case here.
  gun->sprite = id == kSecondGiftWeapon ? weapon_2 : weapon_16;
  // Comes after the sprite is set, because the native size is that of the current sprite.
  gun->SetNativeSize();
  img_weapon->SetActive(true);
  isPureFree = isFree;
}

void GivingWeaponsPanel::OnClickGift() {
  if (std::exchange(claimed, true)) return;
  go_panel->SetActive(false);
  settle->Object().SetActive(true);
  // The amounts must be in place before the clip starts, since the clip calls PlayfigureAni, which
  // counts up to them.
  settle->OnSettleRewardCurrency(kCurrencyGift, 0);
  // Lets ReceiveCurrency pass this panel's cell and level on to the rating prompt.
  settle->givingWeapon = this;
  settle->PalyEnterAni();
}

void GivingWeaponsPanel::OnClickWeapon() {
  if (std::exchange(claimed, true)) return;
  // Done before DoJob, so the level is entered with the new weapon already in use.
  UseWeapon(weaponID);
  if (isPureFree) {
    DoJob();
  } else {
    OpenRating(item, level);
    engine::Playback& clip = ani->PlaybackOf(kPanelClip);
    clip.SetNormalizedTime(1);
    clip.speed = -1;
    ani->Play(kPanelClip);
  }
  Object().Destroy();
}

void GivingWeaponsPanel::OnClickOnIOS() {
  if (std::exchange(claimed, true)) return;
  UseWeapon(weaponID);
  Object().Destroy();
  DoJob();
}

void GivingWeaponsPanel::DoJob() {
  // The cell has priority over the number. With no cell and level 0, nothing is started.
  if (item) return item->OnLevelEnter();
  if (level > 0) OnChoise(level);
}

void GivingWeaponsPanel::OnChoise(int levelID) { ToEvaluate::OnChoise(levelID, worker()); }

void GivingWeaponsPanel::UseWeapon(int id) {
  Player::Instance().SetWeaponOwn(id);
  Player::Instance().SetWeaponInUse(id);
}

StartWorker GivingWeaponsPanel::worker() const {
  // A stage that is null or has no challenge data is dropped without a start.
  return {nullptr, [](std::shared_ptr<StageWrapperData> stage) {
            if (stage && stage->challengeData) StandardStartWorker()(stage);
          }};
}
