#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/tables/constants.h"

namespace engine {
class Atlas;
}  // namespace engine

namespace Ludra {
class UISubController;
}

class BattleItemIcon;

/// Presents the level items at the start of a battle. Each takes effect as its icon lands, and those that last leave
/// a small icon behind.
class ItemUseUIClass {
 public:
  /// Works on the panel's "ItemUseRoot", and listens to the panel's messages about items.
  ItemUseUIClass(Ludra::UISubController& panel, std::vector<int> itemIDs);

  void Start();

 private:
  void Listen();
  void CreateShowIcon(int itemID, float x);
  void HandleShowItem(int itemID, Constants::LevelItemType itemType);
  void ShowGoldItemIconUI();
  /// Pops a status icon into its slot, unless one is there.
  /// The slot's icon, which pops up when it is new and then calls `popped`.
  BattleItemIcon& BattleItemShow(engine::Ref<BattleItemIcon>& slot, std::function<void()> popped = {});
  void SlowDownDepletion();

  Ludra::UISubController& panel;
  std::vector<int> itemIDs;
  engine::Ref<engine::SceneObject> root, BGMask, SlowMask;
  engine::Asset<engine::Atlas> s_spriteAtlas;
  /// Applies the item whose turn it is, and starts the next one's.
  engine::Action<> s_callback;
  engine::Ref<BattleItemIcon> doubleScoreIcon, slowDownIcon;
};
