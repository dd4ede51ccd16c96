#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// The light and air of a place. The defaults are a bright, clear day.
struct Atmosphere {
  /// The way that sunlight travels.
  Vec3 sunDirection{0.55f, -0.7f, 0.45f};
  Color sunColor{0.46f, 0.43f, 0.36f};
  /// The light that falls on faces that look up, and on those that look down.
  Color skyLight{0.70f, 0.73f, 0.80f};
  Color groundLight{0.58f, 0.56f, 0.56f};
  Color shadowColor{0.08f, 0.14f, 0.27f, 0.3f};

  bool fog = false;
  Color fogColor = Color::FromHex(0xc8e4fa);
  float fogStart = 60;
  float fogEnd = 900;

  /// A material of the shader "Sky". Its "_AngleSpeed" turns the clouds, in degrees a second.
  Asset<Material> sky;
  /// Drawn round the viewer, behind everything else and without fog.
  Asset<Mesh> clouds;
  float skyAngle = 0;
  /// In world space, what the sky of a roofed place shows through, such as a skylight or an open gate: while the eye
  /// is within the box that bounds them, a sky that is flat below its horizon is drawn over them alone.
  Asset<Mesh> openings;
};

/// Gives a scene its atmosphere and its ground. The one that was enabled last counts.
class Environment : public Component, public Atmosphere {
 public:
  /// Empty when none is running.
  static Ref<Environment> Current();
  /// That of the current environment, or the default one.
  static Atmosphere& CurrentAtmosphere();
  /// The normal and offset of the plane that touches the current ground below a point.
  static Vec4 GroundPlaneAt(Vec3 point);

  /// The object whose model holds the terrain that moving shadows fall on; without one they fall at `groundHeight`.
  Ref<SceneObject> terrain;
  float groundHeight = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(Environment, sunDirection, sunColor, skyLight, groundLight, shadowColor, fog, fogColor, fogStart,
                   fogEnd, sky, clouds, skyAngle, openings, terrain, groundHeight);
};

}  // namespace engine
