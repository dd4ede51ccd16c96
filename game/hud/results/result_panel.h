#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/core/types/currency.h"
#include "game/ui/framework/ui_sub_controller.h"

/// Base of the panels that close a battle. Every way out of one pays the battle's rewards, exactly once.
class ResultPanel : public Ludra::UISubController {
 public:
  Ludra::UILayer layer() const override { return Ludra::UILayer::Popup; }
  void Init(engine::Ref<engine::SceneObject> root) override;
  void OnFrame() override;

 protected:
  void OnEnter() override;
  void OnExit() override;
  /// Counts up to what an advert has made of the rewards.
  virtual void UpdateReward(int magnification) = 0;

  /// Without the advert there is one button, and the panel leaves by itself after a while.
  void SetADButtonActive(bool offered);
  /// False when the rewards were paid before.
  bool Pay(int magnification);
  void OnClosePanel();

  std::vector<Currency> currencies;

 private:
  void LookAD();
  void PayTripled();
  void Leave();

  engine::Tween s_timer;
  bool paid = false;
};
