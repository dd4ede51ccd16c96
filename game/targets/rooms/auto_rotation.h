#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

class TargetManager;

/// An item that a monster drops: it grows in, spins, and after a while flies off to be collected, when it announces
/// the buff that it carries.
class AutoRotation : public engine::Component {
 public:
  static constexpr std::string_view kBuffMessage = "ADD_PLAYER_BUFF";

  void InitData(int itemID, float scale, engine::Ref<engine::Canvas> c, engine::Vec3 destPos,
                engine::Ref<TargetManager> targetMgr, engine::Vec3 pos);
  void PickUp();
  bool IsShowing() const { return mBeginUpdate; }

  int mAutoRotationSpeed = 100;
  float mHideTime = 5;
  std::string mDisplayEffectName = "diaoluo_wupin";
  float mScaleTime = 2;

 private:
  ENGINE_COMPONENT(AutoRotation, mAutoRotationSpeed, mHideTime, mDisplayEffectName, mScale, mScaleTime, mItemID);

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  float mHideDletaTime = 0;
  bool mBeginUpdate = false;
  float mScale = 1;
  int mItemID = 0;
  engine::Ref<engine::SceneObject> mEffect;
  engine::Vec3 mdest{0};
  engine::Ref<engine::Canvas> mCanvas;
  engine::Ref<TargetManager> mTargetMgr;
  engine::Vec3 mPos{0};
  bool collected = false;
};
