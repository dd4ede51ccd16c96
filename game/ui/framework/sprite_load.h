#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Ludra {

/// Holds a resource that its template names.
template <class T>
class BaseLoad : public engine::Component {
 public:
  const engine::Asset<T>& GetLoadObject() const { return m_loadObject; }

 protected:
  engine::Asset<T> m_loadObject;
};

class SpriteLoad : public BaseLoad<engine::Sprite> {
  ENGINE_COMPONENT(SpriteLoad, m_loadObject);
};

}  // namespace Ludra
