#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

/// The name and value of one attribute that a level recommends.
class RecommendedAttribute : public engine::Component {
 public:
  void UpdateShow(std::string name, std::string value);
  void SetColor(engine::Color color);

  engine::Asset<engine::Sprite> GetSprite() const;
  const std::string& GetName() const;
  const std::string& GetValue() const;
  engine::Color GetColor() const;

 private:
  ENGINE_COMPONENT(RecommendedAttribute, m_attributeIcon, m_attributeName, m_attributeValue);

  engine::Ref<engine::Image> m_attributeIcon;
  engine::Ref<engine::Text> m_attributeName, m_attributeValue;
};

/// A view with a centred row of recommended attributes.
class RecommendedAttributeView : public engine::Component {
 public:
  const std::vector<engine::Ref<RecommendedAttribute>>& GetRecommendedAttributeArray();

 protected:
  /// Shows as many of `count` as there are slots, each filled by `fill` with its index, and hides the other slots.
  void ShowSlots(size_t count, const std::function<void(RecommendedAttribute&, size_t)>& fill);

 private:
  ENGINE_COMPONENT(RecommendedAttributeView, m_attributeRoot, m_spaceDisance);

  /// Its children are the slots.
  engine::Ref<engine::SceneObject> m_attributeRoot;
  int m_spaceDisance = 144;
  std::vector<engine::Ref<RecommendedAttribute>> m_recommendedAttributeArray;
};
