#pragma once

#include "engine/scene/component.h"
#include "game/battle/shooter/shooter_types.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

/// The machine gun's crosshair: four arms round a centre, which spring open at every shot and settle back. Its colour
/// tells resting, touching and firing apart.
class CrosshairsMonitor : public engine::Component {
 public:
  enum class CrossHairStateType { Hide, Show };

  void PlayAnimWithMachinegun(Bow_Anim toStatus);
  void SetCrossHairState(CrossHairStateType state) { Object().SetActive(state == CrossHairStateType::Show); }

  /// Kicks the arms open.
  void Fire();
  /// Lets closed arms open, and open ones close.
  void Expanding();
  void Narrowed();
  /// With `start` the arms first jump to their widest (`expand`) or narrowest, then go to the other end; without it
  /// they just close.
  void BeginCrossHairSpread(bool start, bool expand);
  /// Puts the arms at their resting distance.
  void SpriteInit();

  static void SizeSprite(engine::Asset<engine::Sprite> sprite, engine::RectTransform& spriteRectTransform);
  static void PositionSprite(engine::RectTransform& spriteRectTransform, float xPosition, float yPosition);

  engine::Color CrosshairsColor;
  /// Seconds that the arms take to settle.
  float QuadrantSpreadDamping = 0.1f;

 private:
  ENGINE_COMPONENT(CrosshairsMonitor, m_DefaultColor, m_TouchColor, m_AimTargetColor, m_CenterCrosshairsImage,
                   m_LeftCrosshairsImage, m_TopCrosshairsImage, m_RightCrosshairsImage, m_BottomCrosshairsImage,
                   m_MaxQuadrantSpread, m_QuadrantOffset, m_InitQuadrantSpread, QuadrantSpreadDamping);

  void OnFrame() override;

  void Spring(float from, float to);
  void Show(float armDistance);

  engine::Color m_DefaultColor = engine::kWhite;
  engine::Color m_TouchColor{0, 1, 0, 1};
  engine::Color m_AimTargetColor{1, 0, 0, 1};
  engine::Ref<engine::Image> m_CenterCrosshairsImage, m_LeftCrosshairsImage, m_TopCrosshairsImage,
      m_RightCrosshairsImage, m_BottomCrosshairsImage;
  float m_MaxQuadrantSpread = 40;
  float m_QuadrantOffset = 20;
  float m_InitQuadrantSpread = 30;

  float m_CurrentCrosshairsSpread = 0;
  float m_TargetCrosshairsSpread = 0;
  float m_CrosshairsSpreadVelocity = 0;
  /// Whether the spring runs.
  bool mCrosshairSpread = false;
  bool IsExpand = true;
};
