/*
 * Fetches the skin texture first, then the model, and paints the texture on the model before the
 * caller receives it. The asynchronous path carries its state from step to step in copies of the
 * loader, so its callbacks do not need the loader that made the request.
 */
#include "game/battle/projectile/bow_loader.h"

#include "engine/render/model_renderer.h"
#include "engine/render/texture.h"
#include "game/core/loading/res_loader_mgr.h"

namespace {

using Qel::Loader::ResLoaderMgr;
using Assets = std::vector<ResLoaderMgr::AnyAsset>;

engine::Asset<engine::Texture> FirstTexture(const Assets& assets) {
  return assets.empty() ? engine::Asset<engine::Texture>() : assets.front().As<engine::Texture>();
}

}  // namespace

void BowLoader::loadAsync(ObjectRef root, EquipLoaded OnLoaded) {
  if (asset_file_path.empty()) return;
  if (!requiredLoadSkin) return loadModelAsync(root, std::move(OnLoaded));
  // The texture goes into the captured copy; the requesting loader's own `_texture` is left as it
  // was.
  const auto arrived = [root, OnLoaded, setUp = *this](const Assets& assets, const std::string&) mutable {
    setUp._texture = FirstTexture(assets);
    setUp.loadModelAsync(root, OnLoaded);
  };
  ResLoaderMgr::Instance().LoadAssetsAsync(assetImg_file_path, assetImg_names, {nullptr, arrived});
}

void BowLoader::loadModelAsync(ObjectRef root, EquipLoaded OnLoaded) {
  // The base class dresses the model from a copy of itself, which knows nothing of the skin at hand.
  BowLoader bare = *this;
  // With the flag off, `loadSkin` on this copy returns at once; the other copy, `setUp`, keeps the
  // flag and paints the model.
  bare.requiredLoadSkin = false;
  // The qualified call skips virtual dispatch, which would lead back into this method without end.
  bare.EquipLoader::loadAsync(root, {nullptr, [OnLoaded, setUp = *this](ObjectRef model) mutable {
                                       setUp.loadSkin(model);
                                       OnLoaded(model);
                                     }});
}

BowLoader::ObjectRef BowLoader::loadSync(ObjectRef root) {
  if (asset_file_path.empty()) return nullptr;
  if (requiredLoadSkin)
    _texture = FirstTexture(ResLoaderMgr::Instance().LoadAssets(assetImg_file_path, assetImg_names));
  return loadModelSync(root);
}

BowLoader::ObjectRef BowLoader::loadModelSync(ObjectRef root) {
  // The bundle is tried first, so the base loader is not asked for a model from one that cannot be
  // read.
  return ResLoaderMgr::loadOnlyAb(asset_file_path) ? EquipLoader::loadSync(root) : nullptr;
}

void BowLoader::loadSkin(ObjectRef Obj) {
  if (!Obj || !requiredLoadSkin) return;
  // Inactive children are included, so a part that is shown later wears the skin too.
  for (const auto& renderer : Obj->GetAllInChildren<engine::ModelRenderer>(engine::Inactive::Include)) {
    renderer->OwnMaterial()->SetTexture("_MainTex", _texture);
  }
}
