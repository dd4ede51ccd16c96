#pragma once

enum class GetItemType { AddBullet, AddMateEquipment, AddWeaponEquipment, AddLevelItem, Other };

/// Something that the player obtained and has yet to be shown.
struct UIGetItem {
  int count = 0;
  int itemId = 0;
  GetItemType type = GetItemType::AddBullet;
};
