/*
 * Places one part's mark along the upgrade slider and shows it lit, grey or not at all, depending
 * on the weapon's level and whether it has parts.
 */
#include "game/progression/shop/property_progress_cell_ctrl.h"

#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"

ENGINE_REGISTER(propertyProgressCellCtrl);
// Content takes only a capitalised key for a component.
const engine::ComponentShorthand kPartMarkKey("partMark", "propertyProgressCellCtrl");

void propertyProgressCellCtrl::InitData(int index, int curLevel, const corvane::WeaponPartDefine* parts, int maxCount,
                                        float sliderWidth, engine::Asset<engine::Sprite> partIcon,
                                        engine::Asset<engine::Sprite> part_grayIcon) {
  constexpr float kInset = 30;
  // The slider's middle is 0. With a width of 600, 5 parts and index 1 this gives 600 / 5 * 2 -
  // 300 - 30 = -90. maxCount must not be 0.
  Object().SetLocalPosition({sliderWidth / maxCount * (index + 1) - sliderWidth / 2 - kInset, 0, 0});
  // At level 2 the marks 0 and 1 are lit and the rest grey; without parts both flags are false.
  const bool isLit = parts && index < curLevel, isGrey = parts && !isLit;
  bg->SetActive(isLit);
  icon->Object().SetActive(isLit);
  icon->sprite = std::move(partIcon);
  bgGray->SetActive(isGrey);
  iconGray->Object().SetActive(isGrey);
  iconGray->sprite = std::move(part_grayIcon);
}
