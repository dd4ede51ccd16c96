#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace corvane::data {
class RankData;
}
namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

class RankingCellController;
class RankingPanel;

/// The leaderboard of fifty places, the player's own row, the awards and the reset of a run. It lives, hidden
/// between openings, as long as its ranking panel.
class Top50Controller : public engine::Component {
 public:
  static constexpr std::string_view kRoundMessage = "RANKING_REFRESH_RANKING_PANEL";

  void OpenRanking();
  void CreateCell();
  void SetPlayerRankInfo();
  void OnPressResetBtn();
  void OnPressCloseBtn();
  void OnPressOpenTipsBtn();
  void OnPressCloseTipsBtn();
  /// The round ended while the board was open: the action runs when it is next closed.
  void OnRoundReset(engine::Action<> callBack);
  /// After a bought reset.
  void OnRankReset();
  /// Shows the board and opens it.
  void Show();

  const engine::Ref<engine::Text>& TimeText() const { return textTime; }
  bool IsRoundRest() const { return isRoundRest; }

  engine::Ref<RankingPanel> mRankingPanel;

 private:
  ENGINE_COMPONENT(Top50Controller, rankPrefab, rowParent, mRankingCell, btnReset, goTip, textTip, textTime,
                   awardTexts);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void DisableReset();

  engine::Ref<engine::SceneObject> rankPrefab, rowParent, goTip;
  engine::Ref<RankingCellController> mRankingCell;
  engine::Ref<engine::Button> btnReset;
  engine::Ref<engine::Text> textTip, textTime;
  std::vector<engine::Ref<engine::Text>> awardTexts;

  std::vector<engine::Ref<RankingCellController>> mTop50;
  engine::RoutineHandle corTimer;
  bool isRoundRest = false;
  engine::Action<> dojob;
};

/// One row of the leaderboard, or the player's own row beneath it.
class RankingCellController : public engine::Component {
 public:
  /// `rankNumber` counts from 0; no entry shows an empty row.
  void InitRankingData(const std::shared_ptr<corvane::data::RankData>& entry, int rankNumber);
  void SetSelfInfo();
  static engine::Asset<engine::Sprite> GetFlagSprite(std::string_view name);

 private:
  ENGINE_COMPONENT(RankingCellController, goGold, goSilver, goCopper, textPlace, textName, textTime, imgFlag, selectBg);

  void ShowMedal(int place);
  void ShowFlag(const std::string& country);

  engine::Ref<engine::SceneObject> goGold, goSilver, goCopper, selectBg;
  engine::Ref<engine::Text> textPlace, textName, textTime;
  engine::Ref<engine::Image> imgFlag;
};
