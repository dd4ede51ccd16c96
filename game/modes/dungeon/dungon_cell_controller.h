#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/modes/dungeon/dungon_manager.h"

namespace engine {
class Button;
class Image;
class Material;
class Sprite;
}  // namespace engine
namespace ludra {
class TweenMoveRectTransformOffset;
}
class UIFlyCurrency;

/// One cell of the dungeon map: its floor, its kind and the stand flag, and the panel that a press opens.
class DungonCellController : public engine::Component {
 public:
  /// Kind icons by index: rifle, shotgun, gun factory, bullets, then one per boss box.
  static int KindIconIndex(const DungonCell& cell);

  void InitData(const DungonCell& cell);
  void RefreshCell(const DungonCell* cell);
  void HideKindIcon();
  void ShowKindIconByType(bool isGray);
  void OnPressOpenBtn();
  void OpenBulletBox();
  void EnterGunFactory();
  void EnterLevel();
  /// Melts away, and destroys itself once it has.
  void BrokenCell();
  void HideCellInfo();
  void StandFlagMove(engine::Vec3 to, engine::Action<> callback);
  engine::Vec3 GetStandFlagPos() const;
  engine::Vec2 GetCellPos() const;
  const std::optional<DungonCell>& GetCell() const { return mCell; }
  void Resort(int index) { Object().SetSiblingIndex(index); }

  engine::Ref<engine::SceneObject> flyCanvas;
  engine::Ref<UIFlyCurrency> flyGold, flyPoint;

 private:
  ENGINE_COMPONENT(DungonCellController, flyCanvas, flyGold, flyPoint, openBtn, floorBg, floor_cur, floor_next,
                   floor_after, selectEffect, standEffect, kindIcons, kindIcons_gray, goFxStar, meltMat);

  void OnCreate() override;
  void OnDestroy() override;
  void StopTweens();

  engine::Ref<engine::Button> openBtn;
  engine::Ref<engine::Image> floorBg;
  engine::Asset<engine::Sprite> floor_cur, floor_next, floor_after;
  engine::Ref<engine::SceneObject> selectEffect, standEffect;
  std::vector<engine::Ref<engine::SceneObject>> kindIcons, kindIcons_gray, goFxStar;
  engine::Asset<engine::Material> meltMat;

  engine::Ref<ludra::TweenMoveRectTransformOffset> mCellMove, mStandMove, mSelectMove;
  std::optional<DungonCell> mCell;
  engine::Vec2 flagRest, selectRest;
  engine::RoutineHandle melting;
  engine::Tween flagFlight;
};
