#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class ModelRenderer;
class Texture;
class Toggle;
}  // namespace engine

/// Switches the parts of a stadium and the texture slots of its ground on and off, to compare what each costs. One
/// toggle is made for each slot and each part, from a template toggle.
class StatuimProfilerTest : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 6> texs = {"_MainTex", "_RTex", "_GTex", "_BTex", "_ATex", "_MaskTex"};
  static constexpr std::string_view kSeparator = "=================";

  void onDeleteBtnClick();
  void onAddBtnClick() {}

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::Toggle> goToggle;
  engine::Ref<engine::ModelRenderer> groundRender;

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(StatuimProfilerTest, root, goToggle, groundRender);

  engine::Ref<engine::Toggle> AddToggle(std::string_view label);
  void TextureTest(const std::string& slot, bool on);
  void PartTest(const std::string& part, bool on);

  std::map<std::string, engine::Asset<engine::Texture>, std::less<>> texsMap;
};
