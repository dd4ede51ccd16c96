/*
 * Shows one reward in a cell of the ring and marks the cell as lit or won. InitState chooses the
 * picture, the count label and the frame from the reward's type and count, and keeps Id and Data,
 * by which the view later finds the won cells and collects their rewards. The two Update methods
 * switch marks on top of that and leave the reward alone.
 */
#include "game/rewards/slot_machine/slot_machine_item.h"

#include "engine/asset/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/items/level_item_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/rewards/draw/draw_widgets.h"

namespace {

constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.1f;

}  // namespace

ENGINE_REGISTER(SlotMachineItem);

// Dollars and level items write their count to one label, fragments to the other. A reward of type
// None shows neither label nor picture, just a frame.
void SlotMachineItem::InitState(const RewardItemData& data, int id) {
  Id = id;
  Data = data;
  const bool dollars = data.Type == RewardItemType::Dollars;
  const bool weapon = data.Type == RewardItemType::WeaponFagments;
  const bool mate = data.Type == RewardItemType::MateFragments;
  const bool item = data.Type == RewardItemType::LevelItem;
  Icon->SetActive(dollars);
  IconWeapon->Object().SetActive(weapon);
  IconEquipment->Object().SetActive(mate || item);
  itemBg->SetActive(item);
  StateTxt->SetActive(dollars || item);
  StateImgTxt->SetActive(weapon || mate);
  const std::string count = std::to_string(data.Count);
  (dollars || item ? StateTxt_Txt : StateImgTxt_Txt)->text = count;
  if (weapon) {
    IconWeapon->sprite = WeaponDiagram(data.Id);
    IconWeapon->SetNativeSize();  // The template scales the picture down to the cell.
  } else if (mate) {
    // The atlas loads with the first mate reward and stays with the cell. Without the atlas or the
    // table row the old picture remains, while the count and frame are still set.
    if (!mateIcons) mateIcons = engine::Resources::Load<engine::Atlas>("SpriteAtlas/MateIcon");
    const auto* row = Tables().GetMateEquipmentByID(data.Id);
    if (mateIcons && row) {
      IconEquipment->sprite = mateIcons->GetSprite(row->iconName);
      IconEquipment->SetNativeSize();
    }
  } else if (item) {
    const auto icons = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::ItemIcon);
    IconEquipment->sprite = icons->GetSprite(LevelItemManager::Instance().GetLevelItemsByID(data.Id).itemIcon);
  }
  dollars || item ? SetDollarIconBg(data.Count) : SetWeaponIconBg(data.Count);
}

void SlotMachineItem::SetDollarIconBg(int count) {
  constexpr int kRich = 1000, kRichest = 2000;
  // Each bound belongs to the higher grade: 999 gives 0, 1000 gives 1 and 2000 gives 2.
  ShowFrame(count < kRich ? 0 : count < kRichest ? 1 : 2);
}

void SlotMachineItem::SetWeaponIconBg(int count) {
  constexpr int kMany = 3, kMost = 5;
  ShowFrame(count < kMany ? 0 : count < kMost ? 1 : 2);
}

void SlotMachineItem::ShowFrame(int grade) {
  IconB->SetActive(grade == 0);
  IconA->SetActive(grade == 1);
  IconS->SetActive(grade == 2);
}

void SlotMachineItem::UpdateSelect(bool selected) { SelectImg->SetActive(selected); }

void SlotMachineItem::UpdateComplete(bool complete) {
  CompleteImg->SetActive(complete);
  CompleteMask->SetActive(complete);
  if (!complete) return;
  Qel::Sound::SoundManager::Instance().Play("SE_GETCURRENCY");
  // The second tween replaces the first in the same handle, so OnDestroy cancels whichever half of
  // the pulse is running.
  tweens = engine::Tween::Scale(&Object(), {kPulseScale, kPulseScale, 1}, kPulseSeconds).Then(this, [this] {
    tweens = engine::Tween::Scale(&Object(), 1, kPulseSeconds);
  });
}
