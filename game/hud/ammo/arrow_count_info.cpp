/*
 * Draws the leading arrows as unused and the rest as used, touching only the images Init enabled.
 */
#include "game/hud/ammo/arrow_count_info.h"

#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"

ENGINE_REGISTER(ArrowCountInfo);

void ArrowCountInfo::Init(int cur, int total) {
  mTotal = total;
  for (int i = 0; i < MaxArrowCount(); ++i) Arrows[i]->SetEnabled(i < total);
  ShowUnused(total - cur + 1);
}

// With 5 arrows, cur 2 leaves 3 unused; cur 0 counts as 1.
void ArrowCountInfo::showCurrentArrow(int cur) { ShowUnused(mTotal - (cur >= 1 ? std::min(mTotal, cur) : 1)); }

void ArrowCountInfo::ShowUnused(int count) {
  for (int i = 0; i < MaxArrowCount(); ++i) {
    if (Arrows[i]->IsEnabled()) Arrows[i]->sprite = i < count ? UnUsed : Used;
  }
}
