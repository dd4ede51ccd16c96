#pragma once

namespace engine {

class Camera;
class Framebuffer;

/// Draws what the camera sees into its target texture, or else into `screen`.
void DrawCamera(Camera& camera, const Framebuffer& screen);
/// Draws the renderers that lie over all cameras.
void DrawOverlay(const Framebuffer& screen);

}  // namespace engine
