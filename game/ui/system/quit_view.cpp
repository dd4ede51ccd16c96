/*
 * Runs the dialog that pauses a battle or, elsewhere, asks whether to quit. Opening and closing go
 * through Status: a delayed call as long as the fade ends each one, and the buttons ignore taps
 * while it closes. An open menu in a battle has two separate holds, one on the battle view through
 * PauseOrStart and one on the animals through the "Pause" and "Play" broadcasts. Each is released
 * only if the dialog itself took it. Leaving for the lobby and replaying both wait for a delay
 * before the scene is touched.
 */
#include "game/ui/system/quit_view.h"

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/core.h"
#include "game/core/game.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/mediator_plug.h"
#include "game/core/orrin_facade.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/state/global_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/modes/practice/practice_battle.h"
#include "game/modes/side_mode_battle.h"
#include "game/ui/kit/language_label.h"
#include "game/ui/steps/step_working_class.h"
#include "game/ui/system/mute_switches.h"

using corvane::Game;
using Ludra::WorkControl::StepWorkingClass;

/// Opens the dialog when anyone asks for it.
class QuitMediator : public engine::Mediator {
 public:
  using Mediator::Mediator;

 private:
  std::vector<std::string_view> Interests() const override { return {UMessage::QuitView}; }
  void HandleNotification(const engine::Notification&) override { ViewObject()->Get<QuitView>()->showQuit_View(); }
};

namespace {

const auto kPlugged = Qel::Entity::MediatorType::Of<QuitMediator>(Qel::Entity::MediatorEnum::Quit);

constexpr std::string_view kPauseIn = "ShootQuitFadeIn", kPauseOut = "ShootQuitOut";
constexpr std::string_view kQuestionIn = "GameQuitFadeIn", kQuestionOut = "GameQuitFadeOut";
constexpr std::string_view Anim_Name = "Quit_FadeIn", Anim_Out_Name = "Quit_FadeOut";
constexpr std::string_view kLeaveSound = "UI_BUTTON", kCloseSound = "UI_SETTINGMISS";

bool InBattle() { return SceneName::isShootingScene(engine::Scenes::ActiveName()); }

std::string LevelTitle() {
  constexpr int kLevelText = 50011, kHuntText = 50012;
  const bool hunting = GlobalDataSource::Instance().IsHunt();
  // The row is looked up by the current level, but the number shown is its realID, so the two may
  // differ.
  return engine::Format(Global::GetLanguage(hunting ? kHuntText : kLevelText, hunting ? "HUNT {0}" : "LEVEL {0}"),
                        Tables().GetLevelByID(Global::currLevel())->realID);
}

// Readies the static objects at once, but ends the battle, cancels the tweens and starts loading
// only after the delay, so the closing fade can play out first.
void LoadLobbyAfter(float seconds, engine::Action<std::string> loaded) {
  StaticObjectManager::safeReuse();
  const auto load = [loaded] {
    QelCore::OrrinFacade::Instance().SendNotification(UMessage::ShootEnd);
    engine::Tween::CancelAll();
    QelCore::Core::ResLoader->LoadSceneAsync(SceneName::GameScene, Qel::Loader::ResCacheMode::Prefab, {}, loaded);
  };
  // The call has no owner, unlike the others here, which are tied to the dialog.
  Game::DelayedCall(nullptr, load, seconds);
}

}  // namespace

ENGINE_REGISTER(QuitView);

void QuitView::OnFirstFrame() {
  btnClose->clicked.Add(this, [this] { CanelShootQuit(); });
  btnCancel->clicked.Add(this, [this] { CanelGameQuit(); });
  // This button starts the level again; going on with the paused battle is what btnClose does.
  btnContinue->clicked.Add(this, [this] { Replay(); });
  btnQuit->clicked.Add(this, [this] { Quit(aniGameQuit, kQuestionOut); });
  btnHome->clicked.Add(this, [this] { Quit(aniShootQuit, kPauseOut); });
  txtContent->text = Translated("QUIT?");
  Status = QuitStatus::None;
  ShowChildren(false);
}

void QuitView::OnFrame() {
  // Escape opens the dialog but does not close it, as showQuit_View returns at once while it is
  // showing.
  if (engine::Input::KeyPressed(engine::Key::Escape) && !UIManager::isEnterShop) showQuit_View();
  // Whoever else had stopped the animals (a shot in flight, the revive panel) may let them go behind the open menu,
  // which then holds them alone, and lets them go when it closes.
  if (Status == QuitStatus::FadeIn_End && holdsAnimals && StepWorkingClass::instance &&
      StepWorkingClass::instance->canWork) {
    // With this cleared, EndFadeOut will send "Play". The test of holdsAnimals above keeps "Pause"
    // from being sent on every frame when the first one had not turned canWork off.
    s_openInPause = false;
    engine::Bus::Broadcast("Pause");
  }
}

void QuitView::showQuit_View() {
  if (!IsHidden() || LeavingOrLoadingBattle()) return;
  const bool inBattle = InBattle();
  if (inBattle) {
    m_titleLable->text = LevelTitle();
    PauseOrStart(true);
  }
  ShowVariant(inBattle);
  // The lobby's strip may have changed the muting since the switches last showed it.
  if (const auto switches = Get<QuitVoiceSet>()) switches->Init(Qel::Data::PlayerProxy::Instance().MuteType());
  BeginFadeIn(inBattle ? OrrinAnimUtility::SafePlay(aniShootQuit, kPauseIn)
                       : OrrinAnimUtility::SafePlay(aniGameQuit, kQuestionIn));
}

bool QuitView::LeavingOrLoadingBattle() const {
  const auto battle = ShootMediator::Current();
  // The flag covers the 0.8 seconds between choosing a replay and asking the battle for it, when
  // the battle need not report yet that it is leaving.
  return replayAsked || (battle && battle->IsLeaving()) || StaticObjectManager::IsLoadingBattle();
}

void QuitView::ShowVariant(bool inBattle) {
  ShootQuit->SetActive(inBattle);
  GameQuit->SetActive(!inBattle);
}

void QuitView::ShowChildren(bool shown) {
  for (const auto& child : children) child->SetActive(shown);
}

void QuitView::BeginFadeIn(float seconds) {
  Status = QuitStatus::FadeIn_Begin;
  fadingIn = Game::DelayedCall(this, [this] { EndFadeIn(); }, seconds);
}

// Reads canWork on both sides of the broadcast, and the order matters. Before it, false means that
// something else had already stopped the animals, so closing must not start them. After it, false
// means that they now stand still, whoever stopped them. Going from true to false thus gives
// s_openInPause false and holdsAnimals true, and closing sends "Play".
void QuitView::EndFadeIn() {
  Status = QuitStatus::FadeIn_End;
  if (!StepWorkingClass::instance) return;
  s_openInPause = !StepWorkingClass::instance->canWork;
  engine::Bus::Broadcast("Pause");
  holdsAnimals = !StepWorkingClass::instance->canWork;
}

void QuitView::BeginFadeOut(float seconds) {
  // A quick tap can close it before it is fully open, and the pause must not arrive after that.
  if (Status == QuitStatus::FadeIn_Begin) {
    Game::CancelCall(fadingIn);
    // Run early rather than skipped, so that s_openInPause is up to date when EndFadeOut reads it.
    EndFadeIn();
  }
  Status = QuitStatus::FadeOut_Begin;
  Game::DelayedCall(this, [this] { EndFadeOut(); }, seconds);
}

void QuitView::EndFadeOut() {
  Status = QuitStatus::FadeOut_End;
  ShowChildren(false);
  // Does nothing outside a battle, where the dialog took no hold.
  PauseOrStart(false);
  if (StepWorkingClass::instance && !s_openInPause) engine::Bus::Broadcast("Play");
}

float QuitView::OnFadeOut(const Clips& ani, std::string_view clipName) {
  Global::SoundEffPlay(kCloseSound);
  const float seconds = OrrinAnimUtility::SafePlay(ani, clipName);
  BeginFadeOut(seconds);
  return seconds;
}

void QuitView::CanelShootQuit() {
  engine::Time::SetScale(1);
  if (!IsClosing()) OnFadeOut(aniShootQuit, kPauseOut);
}

void QuitView::CanelGameQuit() {
  engine::Time::SetScale(1);
  if (!IsClosing()) OnFadeOut(aniGameQuit, kQuestionOut);
}

void QuitView::PauseOrStart(bool isPause) {
  // The dialog is one holder of the battle: it lets go only of the hold it took.
  if (std::exchange(Pause, isPause) == isPause) return;
  // The shooter and the view are looked up only when the hold is taken, so the release goes to the
  // same view.
  if (isPause) {
    shooter = engine::Scenes::FindFirst<Shooter>();
    view = engine::Scenes::FindFirst<ShootView>();
  }
  if (shooter && view) view->HoldBattle(isPause);
}

void QuitView::Replay() {
  constexpr float kLeaveAfter = 0.8f;
  if (IsClosing()) return;
  // Starts the fade first, as this sets the closing state that makes a second tap return above.
  CanelShootQuit();
  replayAsked = true;
  const auto leave = [this, battle = ShootMediator::Current()] {
    // Cleared even if there is no battle to ask, or the dialog could not be opened again.
    replayAsked = false;
    // The ID is copied before the battle makes way, so the callback needs nothing from the battle
    // by the time it runs.
    if (battle) battle->OnReplay({this, [this, id = battle->challenge->ID](const std::string&) { worker(id); }});
  };
  Game::DelayedCall(this, leave, kLeaveAfter);
}

void QuitView::worker(int id) {
  // A practice stage is fought again as the room battle it was, with the same gun.
  if (PracticeBattle::IsStageRow(id)) return PracticeBattle::Replay();
  const auto& param = Qel::Data::PlayerProxy::Instance().param;
  // Ranking comes first: a ranked level with cellIndex 3 is Ranking, an unranked one with 3 is
  // Dungeon, and an unranked one with 0 is None.
  const SideMode mode = param.isRankLv ? SideMode::Ranking : param.cellIndex != 0 ? SideMode::Dungeon : SideMode::None;
  // When no side mode takes the level, the broadcast asks for it to be entered.
  if (!StartSideModeBattle(id, mode, param.cellIndex)) engine::Bus::Broadcast("ENTER_LEVEL_CS");
}

void QuitView::Quit(const Clips& ani, std::string_view clipName) {
  if (IsClosing()) return;
  engine::Time::SetScale(1);
  Global::SoundEffPlay(kLeaveSound);
  if (!InBattle()) return engine::Application::Quit();
  // The fade starts before LoadLobbyAfter is entered, and its length becomes the delay. The
  // previous scene is set only once the lobby has loaded.
  LoadLobbyAfter(OnFadeOut(ani, clipName),
                 {nullptr, [](const std::string&) { Global::preScene = SceneName::SplashScene; }});
}

// Acts as a toggle: it opens when hidden and closes when fully open, and a call during either fade
// is ignored. The state follows t_FadeInOut here, not the clip's length.
void QuitView::showQuitView() {
  if (IsHidden()) {
    ShowChildren(true);
    ShowVariant(InBattle());
    OrrinAnimUtility::SafePlay(animCtrl, Anim_Name);
    BeginFadeIn(t_FadeInOut);
  } else if (Status == QuitStatus::FadeIn_End) {
    OrrinAnimUtility::SafePlay(animCtrl, Anim_Out_Name);
    BeginFadeOut(t_FadeInOut);
  }
}

void QuitView::Cancel() {
  Global::SoundEffPlay(kCloseSound);
  // The check matters because showQuitView would open a hidden dialog.
  if (Status == QuitStatus::FadeIn_End) showQuitView();
}

void QuitView::Quit() {
  constexpr float kLeaveAfter = 0.2f;
  Global::SoundEffPlay(kLeaveSound);
  if (!InBattle()) return engine::Application::Quit();
  showQuitView();
  // The delay equals the default t_FadeInOut, so the two should be changed together. Unlike the
  // other Quit, this one leaves the previous scene as it was.
  LoadLobbyAfter(kLeaveAfter, nullptr);
}
