#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

class ChallengeItem;

/// Asks the player to rate the game. Either answer then leads on into the level.
class ToEvaluate : public engine::Component {
 public:
  void OnClickGo();
  void OnClickLater();

  /// The cell to enter afterwards, if any.
  engine::Ref<ChallengeItem> item;
  /// The level whose pre-level panel opens afterwards, if above 0.
  int level = 0;

 private:
  ENGINE_COMPONENT(ToEvaluate, inviteLanguage, mAni);

  void OnCreate() override;
  void SetTheLanguage();
  void Continue();
  static void OnChoise(int levelID);

  engine::Ref<engine::Text> inviteLanguage;
  engine::Ref<engine::ClipPlayer> mAni;
};
