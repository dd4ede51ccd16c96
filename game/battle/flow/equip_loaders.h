#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/battle/records/battle_enums.h"

/// Gets a piece of equipment that has been loaded.
using EquipLoaded = engine::Action<engine::Ref<engine::SceneObject>>;

/// Where the equipment of that kind and name is kept.
std::string EquipAssetPath(EquipType equip, std::string_view asset_name);

/// Makes a piece of equipment from a built-in template. It may be set up again, or dropped, while a load runs.
class EquipPrefabLoader {
 public:
  virtual ~EquipPrefabLoader() = default;

  virtual void init(std::string_view asset_name, EquipType equip);
  /// Always throws: built-in equipment has no skins.
  virtual void skip(std::string_view skin_path);
  /// The instance arrives in a later frame, under `root` if there is one.
  virtual void LoadAsync(engine::Ref<engine::SceneObject> root, EquipLoaded OnLoaded);

 protected:
  std::string mPrefabPath;
  std::string mPrefabName;
  EquipType mEquipType = EquipType::Arm;
};

/// Makes a piece of equipment from a bundle, optionally with a skin. It too need not outlast its loads.
class EquipLoader {
 public:
  virtual ~EquipLoader() = default;

  virtual void init(std::string_view asset_name, std::string_view skin_name, EquipType equip);
  /// Both give the last instance made, which is empty when the bundle held nothing.
  virtual void loadAsync(engine::Ref<engine::SceneObject> root, EquipLoaded OnLoaded);
  virtual engine::Ref<engine::SceneObject> loadSync(engine::Ref<engine::SceneObject> root);
  virtual void loadSkin(engine::Ref<engine::SceneObject> Obj);

 protected:
  std::string asset_file_path;
  std::vector<std::string> asset_names;
  std::string assetImg_file_path;
  std::vector<std::string> assetImg_names;
  bool requiredLoadSkin = false;
};
