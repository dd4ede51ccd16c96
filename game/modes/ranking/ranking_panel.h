#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/lobby/shell/tab_screen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class RankingLevelEnter;
class RankingLvItem;
class Top50Controller;

/// The lobby's race tab: twenty levels to play in order, the run's time, the time left in the round and the player's
/// name and flag. It notices when a round is over, and starts the next one.
class RankingPanel : public TabScreen {
 public:
  static constexpr std::string_view kCurrencyMessage = "REFRESH_RANK_PANEL_CURRENCY";
  static constexpr std::string_view kFlagAtlas = "SpriteAtlas/NationalFlag";

  void HandleTextShow();
  void SetCurrency();
  void OnInit();
  void OnNextRoundStart();
  void UpdateTimeConsum();
  void UpdateEndTime();
  /// A fresh eight-digit code that no rival goes by.
  static std::string HandleRoleInfo();
  static std::string RandCode(int N);
  void SetRankPlayerInfo();
  void LoadNationalFlag(std::string_view name);
  void ResetLvItemState();
  void RefreshTimeConsum();
  static void ShowRewardPanel();
  /// After a bought reset.
  void OnRankingReset();
  void OnClickBtnLeaderBoard();
  void OnClickChangeUserInfo();

  /// Opens the entry panel of a level item and keeps it.
  void OpenLevelEnter(int serNum, int lvId);

 private:
  ENGINE_COMPONENT(RankingPanel, goLvItem, textTimeConsum, textEndTime, textTalentPoint, textGold, textPlayerId,
                   imgFlag, btnLeaderBoard, btnChangeUserInfo);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void PayDeferredReward();

  engine::Ref<engine::SceneObject> goLvItem;
  engine::Ref<engine::Text> textTimeConsum, textEndTime, textTalentPoint, textGold, textPlayerId;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<engine::Button> btnLeaderBoard, btnChangeUserInfo;

  std::vector<engine::Ref<RankingLvItem>> RankingItemLvs;
  bool isStartRank = false;
  bool started = false;
  float timer = 0;
  engine::Ref<Top50Controller> mTop50Controller;
  engine::Ref<RankingLevelEnter> rankingLevelEnter;
};

/// One of the twenty levels: done, playable next, or locked.
class RankingLvItem : public engine::Component {
 public:
  void OnInit(int lv);
  void OnClick();
  void ResetItemState();

  int curLv = 0;
  engine::Ref<RankingPanel> mRankingPanel;

 private:
  ENGINE_COMPONENT(RankingLvItem, textLv, goBefore, mBtn, goAfter);

  void OnCreate() override;
  void ShowOnly(const engine::Ref<engine::SceneObject>& state);
  engine::Ref<engine::SceneObject> PlayButton() const;

  engine::Ref<engine::Text> textLv;
  engine::Ref<engine::SceneObject> goBefore, goAfter;
  engine::Ref<engine::Button> mBtn;
};

/// The race's road of five stops, with a flag that moves on every five levels and a medal at the end.
class RankMapCtrl : public engine::Component {
 public:
  static constexpr std::string_view kRefreshMessage = "REFRESH_RANK_MAP";
  void OnSetProgress();

 private:
  ENGINE_COMPONENT(RankMapCtrl, goFlag, goMial, goPoints, goMarker, imgSlider);

  void OnCreate() override;

  engine::Ref<engine::SceneObject> goFlag, goMial, goPoints, goMarker;
  engine::Ref<engine::Image> imgSlider;
  const float mSliderConfig[5] = {0, 0.2f, 0.5f, 0.8f, 1};
};
