/*
 * Lays out a row of attribute slots that already exist as children of one root object. A view
 * built on this calls ShowSlots with a count and a callback; the slots are collected on first use,
 * the needed ones are filled and centred, and the others are switched off.
 */
#include "game/lobby/entry/needs/recommended_attribute.h"

#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

ENGINE_REGISTER(RecommendedAttribute);
ENGINE_REGISTER(RecommendedAttributeView);

void RecommendedAttribute::UpdateShow(std::string name, std::string value) {
  m_attributeName->text = std::move(name);
  m_attributeValue->text = std::move(value);
}

void RecommendedAttribute::SetColor(engine::Color color) { m_attributeName->colour = m_attributeValue->colour = color; }

engine::Asset<engine::Sprite> RecommendedAttribute::GetSprite() const { return m_attributeIcon->sprite; }

const std::string& RecommendedAttribute::GetName() const { return m_attributeName->text; }

const std::string& RecommendedAttribute::GetValue() const { return m_attributeValue->text; }

engine::Color RecommendedAttribute::GetColor() const { return m_attributeName->colour; }

const std::vector<engine::Ref<RecommendedAttribute>>& RecommendedAttributeView::GetRecommendedAttributeArray() {
  // The list is kept once filled, so children added to the root later are not picked up.
  if (m_recommendedAttributeArray.empty()) {
    for (const auto& child : m_attributeRoot->Children()) {
      m_recommendedAttributeArray.push_back(child->Get<RecommendedAttribute>());
    }
  }
  return m_recommendedAttributeArray;
}

void RecommendedAttributeView::ShowSlots(size_t count, const std::function<void(RecommendedAttribute&, size_t)>& fill) {
  const auto& slots = GetRecommendedAttributeArray();
  // Centres the row on x = 0. With a spacing of 144, three slots stand at -144, 0 and 144, and two
  // at -72 and 72. The cast to int matters, as 1 - count would wrap round in size_t.
  const int firstX = (1 - static_cast<int>(count)) * m_spaceDisance / 2;
  for (size_t i = 0; i < slots.size(); ++i) {
    engine::SceneObject& slot = slots[i]->Object();
    slot.SetActive(i < count);
    if (i >= count) continue;
    fill(*slots[i], i);
    engine::Vec3 place = slot.LocalPosition();
    place.x = static_cast<float>(firstX + m_spaceDisance * static_cast<int>(i));
    slot.SetLocalPosition(place);
  }
}
