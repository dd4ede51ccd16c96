#pragma once

#include "engine/message/facade.h"

class SplashView;

/// Starts the music and brings in the login button once start-up has the data ready.
class SplashMediator : public engine::Mediator {
 public:
  SplashMediator(std::string name, engine::Ref<engine::SceneObject> view);

 protected:
  std::vector<std::string_view> Interests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

 private:
  void InviteToLogIn();

  engine::Ref<SplashView> splash;
};
