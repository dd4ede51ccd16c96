#pragma once

#include <vector>

#include "engine/asset/fields.h"
#include "engine/scene/component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// Scenery that takes one colour in the thermal view, and its usual colours.
struct ColorDataBase {
  std::vector<engine::Ref<engine::Renderer>> renderer;
  engine::Color color = engine::kWhite;
  std::vector<engine::Color> record_color;

  ENGINE_RECORD(renderer, color, record_color);
};

struct ColorDataWater : ColorDataBase {
  std::vector<float> record_specularLight;

  ENGINE_RECORD(renderer, color, record_color, record_specularLight);
};

/// Recolours a field's scenery while the thermal view is on.
class HongWaiXianParme : public engine::Component {
 public:
  void SetColor(bool isSet);
  /// Takes the present colours as the usual ones.
  void Recording();

 private:
  ENGINE_COMPONENT(HongWaiXianParme, colorDataBases, colorDataWater, lowObj);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<ColorDataBase> colorDataBases;
  ColorDataWater colorDataWater;
  /// Detail that only the better devices show.
  engine::Ref<engine::SceneObject> lowObj;
};

/// Sweeps a band of light outwards through its camera's view.
class ScanEffectController : public engine::Component {
 public:
  static void BeginScan() { mIsScanning = true; }

 private:
  ENGINE_COMPONENT(ScanEffectController, scanMat, velocity, scanDuring);

  void OnFirstFrame() override;
  void OnFrame() override;

  static inline bool mIsScanning = false;

  engine::Asset<engine::Material> scanMat;
  float velocity = 5;
  float scanDuring = 2;
  float scanTimeDelta = 0;
  float mDis = 0;
};
