#pragma once

#include "engine/scene/component.h"

namespace engine {
class Environment;
class Material;
}  // namespace engine

/// A field's light and weather.
class IBaseField {
 public:
  virtual ~IBaseField() = default;
  virtual void windTakeEffect(engine::Vec3 wind) = 0;
  virtual engine::Vec3 sunDirection() const = 0;
  virtual engine::Color shadowColor() const = 0;
  virtual engine::Color sunColor() const = 0;
};

/// Base of the plug-in that every field carries on its root.
class BaseField : public engine::Component, public IBaseField {
 public:
  /// Turns the sky faster in a stronger wind.
  void windTakeEffect(engine::Vec3 wind) override;
  engine::Vec3 sunDirection() const override;
  engine::Color shadowColor() const final { return Default_Shadow_Color(); }
  engine::Color sunColor() const final;

 protected:
  /// For a scene without a sun.
  virtual engine::Vec3 Default_Main_Light() const;
  virtual engine::Color Default_Shadow_Color() const;
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(BaseField);

  static constexpr float MAX_WIND = 2;
  static constexpr float MAX_SKYBOX_ROTATE = 0.2f;

  engine::Ref<engine::Environment> sun;
  engine::Asset<engine::Material> sky_mat;
};
