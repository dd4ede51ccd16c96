#pragma once

#include "engine/scene/component.h"
#include "game/lobby/entry/stage_wrapper_data.h"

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
  /// Opens the level's pre-level panel after a moment, for the worker to enter it.
  static void OnChoise(int levelID, StartWorker worker = StandardStartWorker());

  /// The cell to enter afterwards, if any.
  engine::Ref<ChallengeItem> item;
  /// The level whose pre-level panel opens afterwards, if above 0.
  int level = 0;

 private:
  ENGINE_COMPONENT(ToEvaluate, inviteLanguage, mAni);

  void OnCreate() override;
  void SetTheLanguage();
  void Continue();

  engine::Ref<engine::Text> inviteLanguage;
  engine::Ref<engine::ClipPlayer> mAni;
};
