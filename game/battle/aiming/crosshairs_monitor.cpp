/*
 * Maps the gun's animation states to a crosshair colour and a spring. Spring only records where
 * the arms start and where they should go; OnFrame then eases the distance and Show writes colour
 * and positions to the images. A colour picked in PlayAnimWithMachinegun therefore reaches the
 * screen at the next Show. Once a first spring has started, that happens every frame.
 */
#include "game/battle/aiming/crosshairs_monitor.h"

#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"

ENGINE_REGISTER(CrosshairsMonitor);

void CrosshairsMonitor::PlayAnimWithMachinegun(Bow_Anim toStatus) {
  switch (toStatus) {
    case Bow_Anim::idle:
    case Bow_Anim::pull: CrosshairsColor = m_TouchColor; break;
    case Bow_Anim::shoot:
    case Bow_Anim::fastShoot:
      CrosshairsColor = m_AimTargetColor;
      Fire();
      break;
    case Bow_Anim::end: CrosshairsColor = m_DefaultColor; break;
    case Bow_Anim::stand:
      CrosshairsColor = m_DefaultColor;
      SpriteInit();
      break;
    default: break;
  }
}

// The arms jump to their widest at once and only the closing is eased. IsExpand records the end
// they are heading for, not where they are now.
void CrosshairsMonitor::Fire() {
  Spring(m_MaxQuadrantSpread, 0);
  IsExpand = false;
}

void CrosshairsMonitor::Expanding() {
  if (IsExpand) return;
  Spring(0, m_MaxQuadrantSpread);
  IsExpand = true;
}

void CrosshairsMonitor::Narrowed() {
  // Arms that are only half open also jump to their widest before they close, because Fire does
  // the work.
  if (IsExpand) Fire();
}

void CrosshairsMonitor::BeginCrossHairSpread(bool start, bool expand) {
  if (!start) {
    Spring(m_CurrentCrosshairsSpread, 0);
  } else if (expand) {
    Spring(m_MaxQuadrantSpread, 0);
  } else {
    Spring(0, m_MaxQuadrantSpread);
  }
}

void CrosshairsMonitor::SpriteInit() {
  IsExpand = true;
  Show(m_InitQuadrantSpread);
}

void CrosshairsMonitor::SizeSprite(engine::Asset<engine::Sprite> sprite, engine::RectTransform& spriteRectTransform) {
  if (sprite) spriteRectTransform.SetSize(sprite->size);
}

void CrosshairsMonitor::PositionSprite(engine::RectTransform& spriteRectTransform, float xPosition, float yPosition) {
  spriteRectTransform.SetAnchoredPosition({xPosition, yPosition});
}

void CrosshairsMonitor::OnFrame() {
  if (!mCrosshairSpread) return;
  m_CurrentCrosshairsSpread =
      engine::SmoothDamp(m_CurrentCrosshairsSpread, m_TargetCrosshairsSpread, m_CrosshairsSpreadVelocity,
                         QuadrantSpreadDamping, engine::Time::Delta());
  // With the default values, closed arms stand at 20 and fully opened ones at 20 + 40 = 60.
  Show(m_QuadrantOffset + m_CurrentCrosshairsSpread);
}

void CrosshairsMonitor::Spring(float from, float to) {
  m_CurrentCrosshairsSpread = from;
  m_TargetCrosshairsSpread = to;
  mCrosshairSpread = true;
}

void CrosshairsMonitor::Show(float armDistance) {
  const std::pair<engine::Ref<engine::Image>, engine::Vec2> pieces[] = {
      {m_CenterCrosshairsImage, {0, 0}}, {m_LeftCrosshairsImage, {-1, 0}},   {m_TopCrosshairsImage, {0, 1}},
      {m_RightCrosshairsImage, {1, 0}},  {m_BottomCrosshairsImage, {0, -1}},
  };
  for (const auto& [image, side] : pieces) {
    // A disabled piece keeps its old colour and place until it is enabled and Show runs again.
    if (!image || !image->IsEnabled()) continue;
    image->colour = CrosshairsColor;
    PositionSprite(image->Transform(), side.x * armDistance, side.y * armDistance);
  }
}
