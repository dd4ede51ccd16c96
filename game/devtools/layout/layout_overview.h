#pragma once

#include "engine/scene/component.h"

namespace engine {
class TextureImage;
}

/// A corner view for the designer who lays a level out: it hangs behind and above the layout camera, turning with it,
/// and shows on `film` where the camera stands and the debug lines that the tool draws, such as its ray to the ground.
/// It goes on a camera of its own.
class LayoutOverview : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> followed;
  engine::Ref<engine::TextureImage> film;
  /// From the followed camera, along its heading; the height is upwards.
  engine::Vec3 offset{3, 3, -6};
  int filmSize = 512;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  ENGINE_COMPONENT(LayoutOverview, followed, film, offset, filmSize);
};
