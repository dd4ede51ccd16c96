#pragma once

#include "engine/scene/component.h"

class Shooter;
class ShootView;

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine

/// The pause menu of a battle, and elsewhere the question whether to quit. It outlasts scene changes.
class QuitView : public engine::Component {
 public:
  enum class QuitStatus { None, FadeIn_Begin, FadeIn_End, FadeOut_Begin, FadeOut_End };
  using Clips = engine::Ref<engine::ClipPlayer>;

  /// Does nothing while it is showing, and while a battle is on its way or being left: a second way out of it would
  /// leave the lobby and the battle each half loaded.
  void showQuit_View();
  void CanelShootQuit();
  void CanelGameQuit();
  /// Leaves a battle for the lobby, and ends the game anywhere else.
  void Quit(const Clips& ani, std::string_view clipName);
  /// Returns the clip's length.
  float OnFadeOut(const Clips& ani, std::string_view clipName);
  void PauseOrStart(bool isPause);
  /// Enters that level again.
  void worker(int id);

  // The same with the plain fades of `animCtrl`.
  void showQuitView();
  void Cancel();
  void Quit();

  QuitStatus Status = QuitStatus::None;

 private:
  ENGINE_COMPONENT(QuitView, btnClose, btnCancel, btnQuit, btnContinue, btnHome, txtContent, children, GameQuit,
                   ShootQuit, t_FadeInOut, aniGameQuit, aniShootQuit, animCtrl, m_titleLable);

  void OnFirstFrame() override;
  void OnFrame() override;

  bool IsHidden() const { return Status == QuitStatus::None || Status == QuitStatus::FadeOut_End; }
  bool IsClosing() const { return Status == QuitStatus::FadeOut_Begin; }
  void ShowVariant(bool inBattle);
  void ShowChildren(bool shown);
  void BeginFadeIn(float seconds);
  void EndFadeIn();
  void BeginFadeOut(float seconds);
  void EndFadeOut();
  void Replay();
  bool LeavingOrLoadingBattle() const;

  engine::Ref<engine::Button> btnClose, btnCancel, btnQuit, btnContinue, btnHome;
  engine::Ref<engine::Text> txtContent;
  std::vector<engine::Ref<engine::SceneObject>> children;
  engine::Ref<engine::SceneObject> GameQuit, ShootQuit;
  float t_FadeInOut = 0.2f;
  Clips aniGameQuit, aniShootQuit, animCtrl;
  engine::Ref<engine::Text> m_titleLable;

  engine::Ref<Shooter> shooter;
  engine::Ref<ShootView> view;
  /// The battle is held by this dialog.
  bool Pause = false;
  /// Something else had stopped the animals already, and will start them again.
  bool s_openInPause = false;
  /// The open menu found animals to stop, or stopped already.
  bool holdsAnimals = false;
  /// Replay was chosen, and the battle has not yet been asked to make way for it.
  bool replayAsked = false;
  engine::RoutineHandle fadingIn;
};
