#pragma once

#include "game/battle/flow/equip_loaders.h"

namespace engine {
class Texture;
}

/// Loads a weapon from a bundle after its skin, so that it is never seen without it.
class BowLoader : public EquipLoader {
 public:
  using ObjectRef = engine::Ref<engine::SceneObject>;

  void loadAsync(ObjectRef root, EquipLoaded OnLoaded) override;
  ObjectRef loadSync(ObjectRef root) override;
  void loadModelAsync(ObjectRef root, EquipLoaded OnLoaded);
  /// Empty when the bundle cannot be read.
  ObjectRef loadModelSync(ObjectRef root);
  void loadSkin(ObjectRef Obj) override;

 private:
  engine::Asset<engine::Texture> _texture;
};
