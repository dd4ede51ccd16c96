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
  virtual void OnClickEnter();
  void CloseSelf();
  /// While the player still fights the level with the starting gun of its kind, puts the best owned common gun of
  /// that kind in use instead: the highest in order with more than three bullets left. A drawn weapon is left alone.
  static void EquipBestWeapon(const StageWrapperData& record);

 protected:
  /// The older panel takes no level items, and so also keeps a drawn weapon between visits.
  virtual bool WithLevelItems() const;
  virtual std::string TitleOf(int levelID) const;
  /// The recommended value, red when the weapon falls short of it.
  virtual std::string RecommandText(int need, bool falls_short) const;
  virtual void ShowRecommandLayout(bool shown) {}
  virtual void ShowWeaponType(const StageWrapperData& stage) {}
  virtual bool MakesLevelCurrent() const { return true; }
  virtual void OnEnterLevel();
  void WarnOfShortfall();
  void OnClickShortfall();
  void OnClickAd();

  bool mDisplayEnterPop = false;
  engine::Ref<engine::SceneObject> StageIcon;
  engine::Ref<engine::Button> btnPlay, btnAD;
  engine::Ref<RandomDrawManager> randomManager;
  std::shared_ptr<StageWrapperData> mWrapperData;
  StartWorker mLoadWoker;
  /// 0 for a stage.
  int mChallengeID = 0;
  engine::Tween tweens;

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

  void SetAdvertLoading(bool isLoading);
  void AdSuccess();
  void RandomAnimationComplete();
  void OpenAdBuyItemPanel(int itemID, engine::Asset<engine::Sprite> sp, int count);
  void SelectItemCloseGuide();

  /// Copies the cells' choices into the record, since the entry step runs after the panel is gone.
  void CollectItems();

  /// The draw is free at this level, and costs an advert after it.
  int getAwardLevel = 13;
  engine::Ref<engine::Text> StageNum, recommandName, recommandVal;
  engine::Ref<engine::Image> horizontalStripe;
  engine::Asset<engine::Sprite> horizontalStripeRed;
  engine::Ref<engine::SceneObject> recommandPanel, m_stateImage, m_stateNoImage;
  engine::Ref<engine::SceneObject> loading, play, lightCircul, goUnlock;
  engine::Ref<engine::SceneObject> itemUseList, prop01, prop02, prop03;
  engine::Ref<engine::ClipPlayer> mainAni;
  engine::Ref<AdBuyItemPanel> adBuyItemPanel;

  bool isHasTrial = false;
  std::string recommandContent;
  std::vector<engine::Ref<EnterLevelSelectItemCellCtrl>> mItemCtrlList;
  engine::Ref<engine::SceneObject> mGuideHand;
  corvane::TimedAdRequest adCor;
};
