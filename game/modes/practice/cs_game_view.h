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
  /// The end of a practice battle: pays the coins, raises the practice level after a win, and shows the result panel
  /// over whatever scene is up.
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

  Qel::Data::PlayerProxy* pProxy = nullptr;
  Qel::Data::PlayerShootParam mParam;
};
