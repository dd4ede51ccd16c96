/*
 * Builds a list of toggles when the scene starts, one for each texture slot of the ground and one
 * for each child of root, and applies their changes. The ground's textures are remembered in
 * texsMap before any toggle can clear them, so switching a slot back on restores its first
 * texture.
 */
#include "game/devtools/scripts/stadium_profiler_test.h"

#include "engine/render/model_renderer.h"
#include "engine/render/static_batching.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "engine/widget/toggle.h"

ENGINE_REGISTER(StatuimProfilerTest, onDeleteBtnClick, onAddBtnClick);

// The copy is activated by hand because the template has been hidden by the time copies are made.
engine::Ref<engine::Toggle> StatuimProfilerTest::AddToggle(std::string_view label) {
  const auto copy = goToggle->Object().Instantiate(goToggle->Object().Parent());
  copy->SetActive(true);
  copy->SetName(std::string(label));
  if (const auto text = copy->GetInChildren<engine::Text>()) text->text = std::string(label);
  return copy->Get<engine::Toggle>();
}

void StatuimProfilerTest::OnFirstFrame() {
  engine::CombineStaticChildren(*root);
  goToggle->Object().SetActive(false);
  const auto material = groundRender->SharedMaterial();
  for (const std::string_view slot : texs) {
    texsMap.emplace(std::string(slot), material->GetTexture(slot));
    AddToggle(slot)->changed.Add(this, [this, slot = std::string(slot)](bool on) { TextureTest(slot, on); });
  }
  AddToggle(kSeparator);
  for (const auto& part : root->Children()) {
    AddToggle(part->Name())->changed.Add(this, [this, name = part->Name()](bool on) { PartTest(name, on); });
  }
}

// at() requires a slot that OnFirstFrame stored, which holds for the names bound to the toggles.
void StatuimProfilerTest::TextureTest(const std::string& slot, bool on) {
  groundRender->SharedMaterial()->SetTexture(slot, on ? texsMap.at(slot) : nullptr);
}

// Parts are matched by name, so children that share one switch together.
void StatuimProfilerTest::PartTest(const std::string& part, bool on) {
  for (const auto& child : root->Children()) {
    if (child->Name() == part) child->SetActive(on);
  }
}

void StatuimProfilerTest::onDeleteBtnClick() { groundRender->SharedMaterial()->SetTexture("_MainTex", nullptr); }
