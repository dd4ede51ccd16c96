#pragma once

#include <optional>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/widget/pointer.h"
#include "game/modes/dungeon/dungon_manager.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class ObjectTemplate;
class RectTransform;
}  // namespace engine

class DungonBossAwardItemCtrl;
class DungonCellController;
class DungonOwnWeaponItemCtrl;
class UICurrencyTextChange;
class UIFlyCurrency;

/// The dungeon map screen: the cells over a tall background that scrolls, the stand flag, the carried guns, the
/// counters, the countdown to the next map and the boss box.
class DungonController : public engine::Component, public engine::DragHandler {
 public:
  static constexpr float TargetScreenHeight = 1136;
  static constexpr float gunWidth = 140;
  static constexpr int kGunsShown = 4;

  // The answers to the panels of the cells.
  void OnRefreshDungonCell(int gotoCellInfoID, int preStandInfoID);
  void ResetOwnGunBullets();
  void AddOwnGun(int weaponID);
  void ShowWeaponContent();

  /// Starts a new period and builds the whole screen again.
  void RefreshAllUI();
  void ShowOwnGun();
  void ClearAllGun();
  void ClearCell();
  void ShowSelectedCell(std::span<const int> cells);
  void ShowBrokenCell(std::span<const int> cells);
  void ShowSeeCell(std::span<const int> cells);

  void OpenBoxCanvas();
  void OnPressOpenBoxBtn();
  void OnPressCloseBoxBtn();
  void AfterBossAwardDisapear();

  static std::vector<DungonLevelAward> ParseLevelAward(int levelID);
  void FlyAward(const std::vector<DungonLevelAward>& awards, engine::Ref<DungonCellController> cell);
  /// The box of the boss before the next one still to be beaten.
  engine::Ref<DungonCellController> GetBossOtherBoxIndex() const;
  void CaculateStandIndexPos();
  float LimitMapRange() const;
  void HandleCloudState(float dragDelta);

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  void OnClickBtnGun();
  void OnClickCloseWeapon();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OpenTips();
  void CloseTips();
  void OnPressBackBtn();
  void QuitToMain();
  void OnClickBtnTalent();
  static int GetCostPoint();

  engine::Ref<DungonCellController> CellWidget(int infoID) const;
  const std::vector<engine::Ref<DungonOwnWeaponItemCtrl>>& OwnGuns() const { return ownGuns; }

 private:
  ENGINE_COMPONENT(DungonController, passLvPanel, closePassLevelBtn, completeText, tips, openTipsBtn, closeTipsBtn,
                   closeTipsMask, dungonTips, backBtn, expiredTime, cellPrefab, cellParent, cloudTrans, canvasRect,
                   dragSpeed, limitOffset, gunContent, gunParent, btnGun, btnWeaponClose, scrollSpeed, textGolds,
                   textTalentPoint, flyCanvas, flyGold, flyPoint, boxCanvas, openAwardBoxBtn, closeAwardBoxBtn,
                   awardParent, btnTalent, boxChest, boxPictures);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  /// Works out the seconds left of this map's period; true when the period is over and a new map is due.
  bool ReadLeftTime();
  void ShowMap();
  /// Finishes the cell whose battle was just won and pays for it, with a boss box where one is due.
  void ReturnFromBattle(int wonCell, bool mapIsNew);
  void TickCountdown();
  void ScrollGuns(float delta);
  void EaseMap(float delta);
  engine::Ref<DungonOwnWeaponItemCtrl> MakeOwnGun(int weaponID);
  void CreateCells();
  void ArriveInModel(std::span<const int> broken, std::span<const int> linked, std::span<const int> seen);
  void ShowPassPanel();
  void ShowCountdown(std::string_view format);
  void Leave(bool toTalents);
  std::optional<engine::Vec2> PointerInScreen(const engine::PointerEvent& event) const;
  engine::RectTransform& Content() const;
  void FlyTo(engine::Ref<UIFlyCurrency> fly, engine::Ref<UICurrencyTextChange> counter, int amount);

  engine::Ref<engine::SceneObject> passLvPanel;
  engine::Ref<engine::Button> closePassLevelBtn;
  engine::Ref<engine::Text> completeText;
  engine::Ref<engine::SceneObject> tips;
  engine::Ref<engine::Button> openTipsBtn, closeTipsBtn, closeTipsMask;
  engine::Ref<engine::Text> dungonTips;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Text> expiredTime;

  engine::Ref<engine::SceneObject> cellPrefab, cellParent, cloudTrans, canvasRect;
  float dragSpeed = 10, limitOffset = 100;

  engine::Ref<engine::SceneObject> gunContent, gunParent;
  engine::Ref<engine::Button> btnGun, btnWeaponClose;
  float scrollSpeed = 10;

  engine::Ref<UICurrencyTextChange> textGolds, textTalentPoint;
  engine::Ref<engine::SceneObject> flyCanvas;
  engine::Ref<UIFlyCurrency> flyGold, flyPoint;

  engine::Ref<engine::SceneObject> boxCanvas;
  engine::Ref<engine::Button> openAwardBoxBtn, closeAwardBoxBtn;
  engine::Ref<engine::SceneObject> awardParent;
  engine::Ref<engine::Button> btnTalent;
  /// The box over the cards, drawn as that boss's box.
  engine::Ref<engine::Image> boxChest;
  std::vector<engine::Asset<engine::Sprite>> boxPictures;

  engine::OrderedMap<int, engine::Ref<DungonCellController>> cellDict;
  std::vector<engine::Ref<DungonCellController>> cellList;
  std::vector<engine::Ref<DungonOwnWeaponItemCtrl>> ownGuns;
  std::vector<engine::Ref<DungonBossAwardItemCtrl>> bossAwardList;
  engine::Asset<engine::ObjectTemplate> ownGunPrefab;
  engine::Asset<engine::ObjectTemplate> bossAwardPrefab;
  std::optional<BossAward> bossAward;

  int standInfoID = 0;
  engine::Vec2 offset, targetPos;
  bool mIsDragBg = false, isEndDrag = true;
  float limitMaxHeight = 0;
  float cloudTransheight = 0;
  bool mIsScroll = false;
  float mScrollTargetPosX = 0;
  int mCostPoint = 0;
  int mLeftTime = 0;
  double mLastDelta = 0;
  engine::RoutineHandle cor1, cor2;
};
