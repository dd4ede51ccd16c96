#pragma once

#include <vector>

#include "engine/asset/resource.h"

namespace engine {

class Camera;
class Framebuffer;
class ObjectTemplate;
class Routine;

/// The parts of a camera's view, in the order in which they are drawn.
enum class ViewPart { Solids, Sky, Shadows, All };

/// Draws what the camera sees into its target texture, or else into `screen`, up to `last`. Onto a screen that is
/// `hidden`, every draw is made but fills next to nothing.
void DrawCamera(Camera& camera, const Framebuffer& screen, ViewPart last = ViewPart::All, bool hidden = false);
/// Draws the renderers that lie over all cameras.
void DrawOverlay(const Framebuffer& screen);
/// Compiles the programs that the models, sky and shadows of the running scenes are drawn with, and those of the models
/// that the templates `later` will bring, and lines up the ways of drawing that only their effects and those models
/// will need, for `DrawOneWayAhead`. `keepsCompiler` as for `GpuProgram::Prepare`.
void PrepareViewPrograms(std::vector<Asset<ObjectTemplate>> later = {}, bool keepsCompiler = false);
/// The same a step a frame: reads the materials that only the sky and the shadows draw with, then compiles, then lets
/// the compiler's memory go; at once where nothing is left to compile.
Routine PrepareViewProgramsOverFrames(std::vector<Asset<ObjectTemplate>> later = {});
/// Draws one of the models to come, or a speck, in front of a camera in one of the ways that are lined up, until none
/// is left: for a frame whose views are hidden, so that a software rasteriser builds its code for them there.
void DrawOneWayAhead(const Framebuffer& screen);

}  // namespace engine
