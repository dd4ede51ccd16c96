#pragma once

#include <string_view>

#include "engine/asset/resource.h"

namespace engine {
class Sprite;
}

namespace dungon {

/// The picture of a template that is one image, such as "Weapon/WeaponDiagram/1"; empty when there is none.
engine::Asset<engine::Sprite> PictureOf(std::string_view path);
engine::Asset<engine::Sprite> WeaponIcon(int weaponID);
/// From the mates' atlas.
engine::Asset<engine::Sprite> EquipmentIcon(int equipmentID);

}  // namespace dungon
