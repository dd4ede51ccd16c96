/*
 * Builds a temporary rig of six cameras at the target's position, each drawing into one face of
 * the cube map, draws a frame and takes the rig down again.
 */
#include "game/ui/effects/render_tools.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(RenderToCubeMap);
ENGINE_REGISTER(Find_Missing_Shader);
ENGINE_REGISTER(FovComputing);

void RenderToCubeMap::renderToCubemap() {
  constexpr float kRightAngle = 90;
  // Indexed by face, so the order must match CubeMap's: {0, 90, 0} looks along +x, {0, 180, 0}
  // along -z.
  const engine::Vec3 kFaceTurns[] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
  if (!Target || !newOne) return;
  const auto rig = engine::SceneObject::Create("Cubemap_Camera");
  rig->SetPosition(Target->Position());
  for (size_t face = 0; face < newOne->size(); ++face) {
    const auto camera = engine::SceneObject::Create("Face", rig)->Add<engine::Camera>();
    camera->Object().SetLocalEuler(kFaceTurns[face]);
    camera->fieldOfView = kRightAngle;
    camera->target = (*newOne)[face];
  }
  if (engine::Graphics::IsStarted()) engine::Graphics::DrawFrame();
  rig->DestroyNow();
}
