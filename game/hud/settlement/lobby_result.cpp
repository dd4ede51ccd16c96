/*
 * Holds the static steps that the lobby's result panels share, from the result sound to whatever
 * opens next. GameView::root is their way into the lobby, and the map steps do nothing while it is
 * null. WinOrLosePanel shows their order: ShowMapView before the panel is destroyed, ReturnToMap
 * from its OnDestroy, then NotifyLobby. OpenNextPanel chooses between the rating prompt and the
 * pre-level panel.
 */
#include "game/hud/settlement/lobby_result.h"

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/scene/object_template.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/orrin_facade.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/entry/to_evaluate.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/services/adverts/ad_manager.h"

using Qel::Sound::SoundManager;

namespace {

constexpr std::string_view kMapClip = "EnterMapViewAni";
constexpr float kMapClipSpeed = 0.7f;

engine::Ref<UIBookMarkPanel> BookMark() {
  if (!GameView::root) return nullptr;
  const auto view = GameView::root->Get<GameView>();
  return view ? view->uiBookMarkPanel : nullptr;
}

}  // namespace

bool LobbyResult::OffersParachute(int level, int maxLevel) {
  constexpr int kMostADay = 5;
  constexpr float kChance = 2.5f, kTop = 10.01f;
  if (level < kParachuteLevel) return false;
  if (!corvane::AdManager::instance || !corvane::AdManager::instance->HasLoadedRewardedAd()) return false;
  // The count is read before the new offer is added, so 5 still lets a sixth through and 6 stops
  // it.
  if (UIManager::RewardExhibitionCount() > kMostADay) return false;
  if (level == kParachuteLevel && maxLevel == kParachuteLevel) return true;
  const int lastDigit = level % 10;
  return lastDigit != 6 && lastDigit != 0 && engine::Random::Range(1.0f, kTop) <= kChance;
}

void LobbyResult::CountParachute() { UIManager::SetRewardExhibitionCount(UIManager::RewardExhibitionCount() + 1); }

void LobbyResult::PlayResultSound(bool win, std::string_view winSound) {
  constexpr float kWinMusicDelay = 1, kLossMusicDelay = 1.5f;
  SoundManager::Instance().Play(win ? winSound : "SE_RESULT_LOSE");
  corvane::Game::DelayedCall(
      nullptr, [] { SoundManager::Instance().PlayBGM("BGM_LOBBY"); }, win ? kWinMusicDelay : kLossMusicDelay);
}

void LobbyResult::ShowMapView(bool withTabs) {
  if (!GameView::root) return;
  // The map is found by position, so it must stay the root's first child.
  if (const auto map = GameView::root->ChildAt(0)) map->SetActive(true);
  if (const auto tabs = BookMark(); withTabs && tabs) tabs->Object().SetActive(true);
}

void LobbyResult::ReturnToMap(bool withTabs) {
  if (!GameView::root) return;
  PlayClip(GameView::root->Get<engine::ClipPlayer>(), kMapClip, kMapClipSpeed);
  if (const auto tabs = BookMark(); withTabs && tabs) tabs->PlayEnterAni();
}

void LobbyResult::NotifyLobby() { QelCore::OrrinFacade::Instance().SendNotification(UMessage::GameUI); }

void LobbyResult::PlayClip(const engine::Ref<engine::ClipPlayer>& player, std::string_view clip, float speed) {
  if (!player || !player->Has(clip)) return;
  player->PlaybackOf(clip).speed = speed;
  player->Play(clip);
}

void LobbyResult::OpenNextPanel(int level, bool timedGoesOn) {
  const auto* challenge = Tables().GetChallengeDataByID(level);
  if (challenge && Global::assessmentLevel() == challenge->ID) {
    engine::Spawn("UnPack/EvaluationOfPromptNew")->Get<ToEvaluate>()->level = level;
  } else {
    CreatEnterPanel(level, timedGoesOn);
  }
}

void LobbyResult::CreatEnterPanel(int level, bool timedGoesOn) {
  auto stage = StageWrapperData::OfLevel(level);
  const auto* row = stage->challengeData;
  constexpr int kTimed = 1;
  // With maxlevel at 30, a timed level 30 opens 31 instead. The step is taken once, so 31 opens
  // even if it is timed as well.
  if (timedGoesOn && row && Qel::Data::PlayerProxy::Instance().maxlevel() >= row->ID && row->ConstraintType == kTimed) {
    stage = StageWrapperData::OfLevel(level + 1);
  }
  // A stage without challenge data opens no panel.
  if (stage->challengeData) PreLevelPanel::Open(std::move(stage), StandardStartWorker(), GameView::root);
}
