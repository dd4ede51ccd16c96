#pragma once

namespace engine {

class Camera;
class Framebuffer;
class Routine;

/// The parts of a camera's view, in the order in which they are drawn.
enum class ViewPart { Solids, Sky, Shadows, All };

/// Draws what the camera sees into its target texture, or else into `screen`, up to `last`. Onto a screen that is
/// `hidden`, every draw is made but fills next to nothing.
void DrawCamera(Camera& camera, const Framebuffer& screen, ViewPart last = ViewPart::All, bool hidden = false);
/// Draws the renderers that lie over all cameras.
void DrawOverlay(const Framebuffer& screen);
/// Compiles the programs that the models, sky and shadows of the running scenes are drawn with, and lines up the ways
/// of drawing that only their effects will need, for `DrawEffectStyleAhead`. `keepsCompiler` as for
/// `GpuProgram::Prepare`.
void PrepareViewPrograms(bool keepsCompiler = false);
/// The same a step a frame: reads the materials that only the sky and the shadows draw with, then compiles, then lets
/// the compiler's memory go; at once where nothing is left to compile.
Routine PrepareViewProgramsOverFrames();
/// Draws a speck in front of a camera in one of the ways that effects draw and that are lined up, until none is left:
/// for a frame whose views are hidden, so that a software rasteriser builds its code for them there.
void DrawEffectStyleAhead(const Framebuffer& screen);

}  // namespace engine
