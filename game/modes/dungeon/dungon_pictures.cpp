/*
 * Finds the dungeon's sprites, either from a template that holds one image or from the atlas by
 * the equipment's icon name. A missing template, row or atlas gives an empty asset, which callers
 * can test for.
 */
#include "game/modes/dungeon/dungon_pictures.h"

#include "engine/asset/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/widget/image.h"
#include "game/core/global.h"
#include "game/data/tables/data_manager.h"

namespace dungon {

engine::Asset<engine::Sprite> PictureOf(std::string_view path) {
  const auto picture = engine::Resources::Load<engine::ObjectTemplate>(path);
  // The sprite is read from the template's original, so no copy is put into the scene.
  const auto image = picture ? picture->Original()->Get<engine::Image>() : nullptr;
  return image ? image->sprite : nullptr;
}

engine::Asset<engine::Sprite> WeaponIcon(int weaponID) {
  return PictureOf("Weapon/WeaponDiagram/" + std::to_string(weaponID));
}

engine::Asset<engine::Sprite> EquipmentIcon(int equipmentID) {
  const auto* equipment = Tables().GetMateEquipmentByID(equipmentID);
  const auto atlas = engine::Resources::Load<engine::Atlas>(Global::_atlasName);
  return equipment && atlas ? atlas->GetSprite(equipment->iconName) : nullptr;
}

}  // namespace dungon
