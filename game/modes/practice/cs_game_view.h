#pragma once

#include "engine/scene/component.h"
#include "game/core/local_data/player_proxy.h"

namespace Qel::Data {
class PlayerProxy;
}  // namespace Qel::Data

/// The practice screen: it opens the practice panel, starts a room battle from it, and shows how the battle ended.
class CsGameView : public engine::Component {
 public:
  static constexpr std::string_view kScreenTemplate = "UnPack/Dungeon/PracticeView";
  static constexpr std::string_view kPanelTemplate = "UnPack/Dungeon/PracticeMainPanelVertical";
  static constexpr std::string_view kResultTemplate = "Unpack/Dungeon/BattleResultPanelVertical";

  /// Puts the practice screen in place of the lobby's map and opens its panel. The lobby has no way to it yet.
  static engine::Ref<CsGameView> Open();
  /// Shows how a practice battle ended over whatever scene is up; the panel can double the coins.
  static void ShowPracticeResult(bool won, int coins);

  void ShowMainPanel();
  /// Starts the practice battle of that stage, unless another start is under way.
  static void DoJobPractice(int stageId);
  /// Shows the result of the last match, as the practice battle recorded it.
  void showWinOrlose(const Qel::Data::PlayerProxy& proxy, engine::Action<> tryMore);
  /// What the result panels call to play again.
  void OnLevelEnter() {}

 private:
  ENGINE_COMPONENT(CsGameView);

  void OnCreate() override;
  static void LoadResultPanel(engine::Ref<CsGameView> view, bool won, int coins);
  /// The result is shown in the lobby that the battle returns to, after this screen has gone.
  static void ListenForBattleEnd();

  Qel::Data::PlayerProxy* pProxy = nullptr;
  Qel::Data::PlayerShootParam mParam;
};
