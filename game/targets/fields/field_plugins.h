/*
 * Sets fields apart in light, shadow and response to wind by overriding the hooks of `BaseField`.
 * The light given here is a fallback that `sunDirection` uses when the scene has no sun, while the
 * shadow colour applies with or without one. Fields with an empty `windTakeEffect` leave the sky's
 * turning speed as it is.
 */
#pragma once

#include <vector>

#include "game/targets/fields/base_field.h"

namespace engine {
class WavingFlag;
}

/// A field with a light and a depth of shadow of its own.
class ShadedField : public BaseField {
 protected:
  ShadedField(engine::Vec3 light, float shadowAlpha) : LightDir(light), shadowAlpha(shadowAlpha) {}
  engine::Vec3 Default_Main_Light() const override { return LightDir; }
  // Always black; the fields built on this differ just in alpha, from 0.24 to 0.58.
  engine::Color Default_Shadow_Color() const override { return {0, 0, 0, shadowAlpha}; }

  engine::Vec3 LightDir;
  float shadowAlpha;
};

class CangkuPlugin : public ShadedField {
 public:
  CangkuPlugin() : ShadedField({0.27f, -0.94f, 0.95f}, 0.58f) {}

 private:
  ENGINE_COMPONENT(CangkuPlugin, LightDir);
};

class Dust2Plugin : public ShadedField {
 public:
  Dust2Plugin() : ShadedField({-1.727f, 2.2f, -1.93f}, 0.58f) {}

 private:
  ENGINE_COMPONENT(Dust2Plugin);
};

class GarageCSPlugin : public ShadedField {
 public:
  GarageCSPlugin() : ShadedField({0.7f, 3.04f, -2.68f}, 0.5f) {}

 private:
  ENGINE_COMPONENT(GarageCSPlugin);
};

class GaragePlugin : public ShadedField {
 public:
  // A zero vector has no direction, so a caller cannot normalise this fallback light.
  GaragePlugin() : ShadedField({0, 0, 0}, 0.5f) {}

 private:
  ENGINE_COMPONENT(GaragePlugin);
};

class HarbourPlugin : public ShadedField {
 public:
  HarbourPlugin() : ShadedField({0.27f, -0.19f, 0.95f}, 0.24f) {}

 private:
  ENGINE_COMPONENT(HarbourPlugin);
};

class MilitaryPlugin : public ShadedField {
 public:
  MilitaryPlugin() : ShadedField({0.6f, -1, 0.6f}, 0.58f) {}
  void windTakeEffect(engine::Vec3 wind) override {}

 private:
  ENGINE_COMPONENT(MilitaryPlugin);
};

class OutFactoryPlugin : public BaseField {
 private:
  ENGINE_COMPONENT(OutFactoryPlugin, Daylight);

  engine::Vec3 Default_Main_Light() const override { return {0.4f, -0.7f, 0.4f}; }
  // Read on each call, so a change of `Daylight` shows the next time the colour is asked for.
  engine::Color Default_Shadow_Color() const override { return {0, 0, 0, Daylight ? 0.67f : 0.42f}; }

  bool Daylight = false;
};

/// An indoor field that knows where its enemies walk.
class FactoryPlugin : public BaseField {
 public:
  void windTakeEffect(engine::Vec3 wind) override {}

  /// The waypoints of each route.
  std::vector<std::vector<engine::Ref<engine::SceneObject>>> EnemyRoutes;

 private:
  ENGINE_COMPONENT(FactoryPlugin, EnemyRoutesRoot);

  // Does not call the base version, so `sun` and `sky_mat` stay empty and the light is the default
  // one.
  void OnCreate() override;

  /// Its children are the routes, and theirs the waypoints.
  engine::Ref<engine::SceneObject> EnemyRoutesRoot;
};

/// Lets the wind blow its flags.
class StadiumPlugin : public BaseField {
 public:
  /// A flag's acceleration along one axis.
  static float Linear(float wind);
  // Replaces the base version without calling it, so the wind moves the flags but not the sky.
  void windTakeEffect(engine::Vec3 wind) override;

 private:
  ENGINE_COMPONENT(StadiumPlugin, Horizontal_Flag, Vertial_Flag);

  std::vector<engine::Ref<engine::WavingFlag>> Horizontal_Flag, Vertial_Flag;
};

class StadiumPluginEx : public BaseField {
 public:
  void windTakeEffect(engine::Vec3 wind) override {}

 private:
  ENGINE_COMPONENT(StadiumPluginEx);
};
