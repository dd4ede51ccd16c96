/*
 * Decides which parts of a weapon model are visible, and in which material, from the sum of the
 * weapon's attribute levels and the part table. `Show` starts from a model with all listed parts
 * hidden, then turns on the earned ones and the next one.
 */
#include "game/progression/library/weapon_part_show.h"

#include <set>

#include "engine/render/renderer.h"
#include "engine/scene/registration.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

ENGINE_REGISTER(WeaponPartShow);

void WeaponPartShow::OnFirstFrame() {
  if (!corvane::ContrastTest::IsWeaponLevelUp()) return InitPart();
  if (!m_weaponShowPosition.isNeedSet) return;
  Object().ChildAt(0)->SetLocalPosition(m_weaponShowPosition.newPosition);
  Object().SetLocalEuler(m_weaponShowPosition.newRotation);
}

void WeaponPartShow::InitPart() {
  for (const auto& [type, part] : parts) {
    part->SetActive(false);
    // Keeps the first material recorded for a type. A later call, made while a part wears the
    // hologram, therefore can't replace its own material.
    if (const auto renderer = part->Get<engine::Renderer>()) oldMatDict.try_emplace(type, renderer->SharedMaterial());
  }
}

void WeaponPartShow::Show(int weaponId) {
  constexpr int kScope = 1;
  InitPart();
  const int level = corvane::Player::Instance().GetWeaponAttributeSumLevel(weaponId);
  std::set<int> earned;
  int next = 0;
  for (const corvane::WeaponPartDefine& row : Tables().WeaponPart) {
    if (row.weaponID != weaponId) continue;
    if (row.equipLevel <= level) earned.insert(row.partType);
    // At level 4, rows for levels up to 4 are earned and a row for exactly 5 becomes the hologram.
    if (row.equipLevel == level + 1) next = row.partType;
  }
  for (const auto& [type, part] : parts) {
    const auto renderer = part->Get<engine::Renderer>();
    const bool isNext = renderer && type == next;
    part->SetActive(isNext || earned.contains(type));
    if (renderer) renderer->SetSharedMaterial(isNext ? hologramMat : oldMatDict[type]);
    if (isNext && type == kScope && oldScope) oldScope->SetActive(false);
  }
}
