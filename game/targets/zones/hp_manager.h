#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

class TargetObject;

namespace corvane::UI {

/// One bar of a life bar: a rectangle whose right edge moves.
class MeshItem : public engine::Renderer {
 public:
  void Init() { CreateBar(vertexX, vertexY, 0); }
  /// The sizes are halves; `row` is one of the four of the material's texture.
  void CreateBar(float size_x, float size_y, int row);
  void SetBarRate(float ratio) { rightEdge = EdgeAt(ratio); }
  void StartLerping(float ratio);
  float RightEdge() const { return rightEdge; }

  std::optional<engine::Bounds> LocalBounds() const override;
  void Draw(engine::Painter& painter) override;

 private:
  ENGINE_COMPONENT(MeshItem, vertexX, vertexY, timeTakenDuringLerp);

  void OnFixedStep() override;
  void OnValueChange();
  float EdgeAt(float ratio) const { return barLength * ratio - vertexX; }

  float vertexX = 1;
  float vertexY = 0.1f;
  /// A slide takes half of this.
  float timeTakenDuringLerp = 1;
  int barIndex = 0;
  float barLength = 0;
  float rightEdge = 0;
  bool _isLerping = false;
  float _timeStartedLerping = 0;
  float fromValue = 0, toValue = 0;
  engine::DrawList quad;
};

/// The life bar that floats over an animal once it has been hit.
class HpManager : public engine::Component {
 public:
  struct HSVColor {
    static HSVColor Lerp(HSVColor a, HSVColor b, float t);
    static HSVColor RGBToHSV(engine::Color color);

    /// Each from 0 to 1.
    float h = 0, s = 0, v = 0, a = 0;
  };

  void Init(engine::Ref<TargetObject> targetObject, engine::Vec3 viewer);
  void OnAttacked(int life);
  void OnDie();
  /// Moves it to another parent's origin, at the same size in the world.
  void SwitchAttackHp(engine::Ref<engine::SceneObject> parent);

  engine::Ref<MeshItem> hpTop, hpMiddle, hpbottom;

 private:
  ENGINE_COMPONENT(HpManager, hpTop, hpMiddle, hpbottom, fullBloodColor, residualBloodColor);

  void OnFrame() override;
  void SetColour(float ratio);

  engine::Color fullBloodColor, residualBloodColor;
  engine::Vec3 lookPoint;
  int originalLife = 0;
  bool isDie = false;
  bool isAttacked = false;
};

}  // namespace corvane::UI
