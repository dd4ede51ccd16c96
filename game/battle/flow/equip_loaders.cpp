/*
 * Turns an equipment name into a path, loads it through ResLoaderMgr, makes an instance under the
 * root and hands it to the callback. In both loaders init has to come first: with an empty path a
 * load returns at once and the callback is never called. EquipLoader also puts a skin on what it
 * made, through a second load of its own.
 */
#include "game/battle/flow/equip_loaders.h"

#include <array>
#include <stdexcept>

#include "engine/render/model_renderer.h"
#include "engine/render/texture.h"
#include "game/core/common_defines.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/utils/orrin_utils.h"

namespace {

using Qel::Loader::ResLoaderMgr;
using ObjectRef = engine::Ref<engine::SceneObject>;
using Assets = std::vector<ResLoaderMgr::AnyAsset>;

/// Empty when the asset is no template.
ObjectRef MakeNamed(const ResLoaderMgr::AnyAsset& asset, std::string name, ObjectRef root) {
  const auto original = asset.As<engine::ObjectTemplate>();
  if (!original) return nullptr;
  const ObjectRef instance = original->Instantiate();
  instance->SetName(std::move(name));
  OrrinUtils::AddChild(instance, root);
  return instance;
}

}  // namespace

std::string EquipAssetPath(EquipType equip, std::string_view asset_name) {
  // Indexed by the value of EquipType, so the order here must follow the enum: value 1 with the
  // name "A" gives "Prefabs/Bow/A". A value beyond the list throws.
  constexpr std::array kFolders = {"Prefabs/Arm", "Prefabs/Bow", "Prefabs/Arrow", "Prefabs/Crosshairs"};
  return fmt::format("{}/{}", kFolders.at(static_cast<size_t>(equip)), asset_name);
}

void EquipPrefabLoader::init(std::string_view asset_name, EquipType equip) {
  mPrefabName = asset_name;
  mEquipType = equip;
  mPrefabPath = EquipAssetPath(equip, asset_name);
}

void EquipPrefabLoader::skip(std::string_view) { throw std::logic_error("Do NOT SUPPORT CHANGE SKIN RIGHT NOW!"); }

void EquipPrefabLoader::LoadAsync(ObjectRef root, EquipLoaded OnLoaded) {
  constexpr float kShotgunRangeScale = 0.7f;
  if (mPrefabPath.empty()) return;
  // Remembered now because an empty root in the callback could otherwise mean either that none was
  // given or that it has since gone.
  const bool hadRoot = static_cast<bool>(root);
  // The callback uses no member of the loader, which may therefore be gone by then.
  ResLoaderMgr::Instance().LoadAsync(mPrefabPath, nullptr, [=](const engine::ObjectTemplate& original) {
    if (hadRoot && !root) return;  // The battle was left meanwhile.
    const ObjectRef instance = original.Instantiate();
    instance->SetLocalPosition({});
    // The name must match exactly, with the suffix that instances carry.
    if (instance->Name() == "CrosshairShotgun(Clone)") {
      instance->Child("CrosshairPoint/HitRange")->SetLocalScale(kShotgunRangeScale);
    }
    OrrinUtils::AddChild(instance, root);
    OnLoaded(instance);
  });
}

void EquipLoader::init(std::string_view asset_name, std::string_view skin_name, EquipType equip) {
  asset_file_path = EquipAssetPath(equip, asset_name);
  asset_names = {std::string(asset_name)};
  requiredLoadSkin = !Qel::Data::CommonDefines::IsEmptyString(skin_name);
  // Image paths from an earlier init may remain, but loadSkin does not read them while the flag is
  // false.
  if (!requiredLoadSkin) return;
  assetImg_file_path = EquipAssetPath(equip, skin_name);
  assetImg_names = {std::string(skin_name)};
}

void EquipLoader::loadAsync(ObjectRef root, EquipLoaded OnLoaded) {
  if (asset_file_path.empty()) return;
  // Carries a copy of the loader, so a later init does not change the skin of a load already
  // running.
  const auto arrived = [root, OnLoaded, setUp = *this](const Assets& assets, const std::string& name) mutable {
    ObjectRef last;
    for (const auto& asset : assets) setUp.loadSkin(last = MakeNamed(asset, name, root));
    OnLoaded(last);
  };
  ResLoaderMgr::Instance().LoadAssetsAsync(asset_file_path, asset_names, {nullptr, arrived});
}

ObjectRef EquipLoader::loadSync(ObjectRef root) {
  ObjectRef last;
  if (asset_file_path.empty()) return last;
  const Assets assets = ResLoaderMgr::Instance().LoadAssets(asset_file_path, asset_names);
  // The instance is returned at once, while its skin still arrives through an asynchronous load.
  for (size_t i = 0; i < assets.size(); ++i) loadSkin(last = MakeNamed(assets[i], asset_names[i], root));
  return last;
}

void EquipLoader::loadSkin(ObjectRef Obj) {
  if (!Obj || !requiredLoadSkin) return;
  // Renderers are collected now, inactive ones included, and tested again on arrival because they
  // may have gone meanwhile.
  const auto foundRender = Obj->GetAllInChildren<engine::ModelRenderer>(engine::Inactive::Include);
  const auto arrived = [foundRender](const Assets& assets, const std::string&) {
    const auto skin = assets.empty() ? engine::Asset<engine::Texture>() : assets.front().As<engine::Texture>();
    for (const auto& renderer : foundRender) {
      if (renderer) renderer->OwnMaterial()->SetTexture("_MainTex", skin);
    }
  };
  ResLoaderMgr::Instance().LoadAssetsAsync(assetImg_file_path, assetImg_names, {nullptr, arrived});
}
