#pragma once

#include "engine/message/facade.h"
#include "game/core/sound/mute_type.h"
#include "game/lobby/map/level_map.h"

class GameView;

/// Gives the lobby's view its levels once it is ready, and switches the music and the sounds for it.
class GameMediator : public engine::Mediator {
 public:
  using MuteType = Qel::Sound::MuteType;

  GameMediator(std::string name, engine::Ref<engine::SceneObject> viewObject);

  /// Each toggles its flag and gives the new flags. The quit dialog still calls them when the lobby is gone.
  static MuteType SwitchBgm() { return checkMuteFlag(MuteType::BG); }
  static MuteType SwitchSound() { return checkMuteFlag(MuteType::SoundEff); }

  void DoJobPractice(int stageId);
  /// Every level but those of the dungeon, as the map shows them.
  static StageList Challenges();
  /// Stores the last match's result and, if it was won, shows it inside the lobby.
  void showWinOrLose();

 private:
  std::vector<std::string_view> Interests() const override;
  void OnRegister() override;
  void HandleNotification(const engine::Notification&) override { ShowLevels(); }

  void ShowLevels();
  void InitLevel();
  /// Plays the last level again.
  void enterLevel();
  void StoreWin();
  static MuteType checkMuteFlag(MuteType flag);

  engine::Ref<GameView> view;
  /// Every level but those of the dungeon.
  StageList allChallenges;
};
