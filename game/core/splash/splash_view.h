#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"

class PerformanceTest;

namespace engine {
class Button;
class Image;
}  // namespace engine

/// The splash screen's loading indicator, and the login button that takes its place.
class SplashView : public engine::Component {
 public:
  enum class LoginState { None, ReadCfgFinish, PerformanceFinish };

  /// Brings the button in a second from now.
  void showLogin();
  void HideLoading();
  /// Starts the graphics benchmark, if there is one. The button answers only once that is over.
  void SwitchBtnState();
  void SwitchBtnEnable() { state = LoginState::PerformanceFinish; }
  void LoginBtn();

  /// Takes a returning player to the lobby.
  engine::Action<> login;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { tween.Cancel(); }

 private:
  ENGINE_COMPONENT(SplashView, btn, enter, loading, FX);

  void InitQuitView();
  /// Draws the lobby's labels' glyphs in the background while the login is offered, so that the lobby's first frame
  /// need not wait for them.
  engine::Routine PrepareLobby();
  /// Sends the lobby's map to the device, a few strips a frame, and then logs a returning player in, so that the
  /// splash keeps moving until the lobby can be drawn. The map is sent only now, since beside the splash's pages it
  /// would take more memory than any scene.
  engine::Routine EnterLobby();
  void delayTakePlace();
  void PopInButton();
  static void CheckMobileScore();

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> enter;
  engine::Ref<engine::SceneObject> loading;
  engine::Asset<engine::ObjectTemplate> FX;

  engine::Ref<PerformanceTest> performance;
  LoginState state = LoginState::None;
  bool createdQuitView = false;
  bool loggedIn = false;
  engine::Tween tween;
};
