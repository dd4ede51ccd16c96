#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Sweeps a band of light across its object's image, again and again.
class ImageFlashEffect : public engine::Component {
 public:
  /// Takes over changed fields.
  void UpdateParam();

  /// One with the shader "LightSweep".
  engine::Asset<engine::Material> Material;
  /// Shown in place of the image's own picture.
  engine::Asset<engine::Texture> OverrideTexture;
  float Scale = 1;
  float Angle = 45;
  /// Seconds that a sweep takes, and from the start of one to the next.
  float Duration = 1;
  float Interval = 3;
  float OffSet = 0;
  engine::Color Color;
  float Power = 1;

 private:
  ENGINE_COMPONENT(ImageFlashEffect, Material, OverrideTexture, Scale, Angle, Duration, Interval, OffSet, Color, Power);

  void OnCreate() override { UpdateParam(); }
  void ChoosePicture();
  void SetLight();

  engine::Asset<engine::Material> mDynaMaterial;
};
