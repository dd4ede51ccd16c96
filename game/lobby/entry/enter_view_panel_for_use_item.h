#pragma once

#include "engine/tween/tween.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace engine

class AdBuyItemPanel;
class EnterLevelSelectItemCellCtrl;
class RandomDrawManager;

/// The pre-level panel: the level's title and recommended attribute, the draw, and the items to take along.
class EnterViewPanelForUseItem : public PreLevelPanel {
 public:
  void showEnterView(std::shared_ptr<StageWrapperData> wrapperData, StartWorker worker) override;
  void NoPopEnterLevel() override;
  void OnClickEnter();
  void CloseSelf();

 private:
  ENGINE_COMPONENT(EnterViewPanelForUseItem, getAwardLevel, StageNum, StageIcon, horizontalStripe, horizontalStripeRed,
                   recommandPanel, recommandName, recommandVal, m_stateImage, m_stateNoImage, btnPlay, btnAD, loading,
                   play, lightCircul, mainAni, goUnlock, randomManager, itemUseList, prop01, prop02, prop03,
                   adBuyItemPanel);

  void Verify() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ShowLevel(const corvane::ChallengeDataDefine& challenge);
  void ShowStage(const StageWrapperData& stage);
  void ShowRecommandInfo(int levelID, int rewardWeaponID);
  void CheckTrialWeapon(int challengeID, int rewardItemID);
  void CheckTrialWeapon_stage(int stageID);
  void EnterAniPlay(int level);
  void ShowUseItem(int levelID);
  static float GetStartPosX(int max, float setp);

  void OnClickShortfall();
  void OnClickAd();
  void SetAdvertLoading(bool isLoading);
  void AdSuccess();
  void RandomAnimationComplete();
  void OpenAdBuyItemPanel(int itemID, engine::Asset<engine::Sprite> sp, int count);
  void SelectItemCloseGuide();

  /// Copies the cells' choices into the record, since the entry step runs after the panel is gone.
  void CollectItems();
  void WarnOfShortfall();
  void OnEnterLevel();

  /// The draw is free at this level, and costs an advert after it.
  int getAwardLevel = 13;
  engine::Ref<engine::Text> StageNum, recommandName, recommandVal;
  engine::Ref<engine::Image> horizontalStripe;
  engine::Asset<engine::Sprite> horizontalStripeRed;
  engine::Ref<engine::Button> btnPlay, btnAD;
  engine::Ref<engine::SceneObject> StageIcon, recommandPanel, m_stateImage, m_stateNoImage;
  engine::Ref<engine::SceneObject> loading, play, lightCircul, goUnlock;
  engine::Ref<engine::SceneObject> itemUseList, prop01, prop02, prop03;
  engine::Ref<engine::ClipPlayer> mainAni;
  engine::Ref<RandomDrawManager> randomManager;
  engine::Ref<AdBuyItemPanel> adBuyItemPanel;

  std::shared_ptr<StageWrapperData> mWrapperData;
  StartWorker mLoadWoker;
  /// 0 for a stage.
  int mChallengeID = 0;
  bool isHasTrial = false;
  /// The weapon falls short of the recommended value.
  bool mDisplayEnterPop = false;
  std::string recommandContent;
  std::vector<engine::Ref<EnterLevelSelectItemCellCtrl>> mItemCtrlList;
  engine::Ref<engine::SceneObject> mGuideHand;
  corvane::TimedAdRequest adCor;
  engine::Tween tweens;
};
