/*
 * Spawns a label with an icon and an amount on a canvas, lets it rise while its clip plays, and
 * destroys it once its tweens are done. ShowItemTips stores a world point and hands over to
 * Follow, which keeps projecting that point through OnCanvas. ShowItemTipsInUI works in canvas
 * coordinates from the start and needs no camera. Both return at once without a canvas.
 */
#include "game/modes/practice/item_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

ENGINE_REGISTER(ItemTips);

namespace {

constexpr std::string_view kClip = "FloatTextAni";

}  // namespace

void ItemTips::SetItemInfo(TipsType tType, int val) {
  currencyImg->sprite = tType == TipsType::Gold ? gold : heart;
  currencyImg->SetNativeSize();
  currencyVaule->text = std::to_string(val);
}

// Viewport coordinates run from 0 to 1 but the canvas counts from its centre: a view x of 0.75 on
// a width of 640 gives 160. Without a camera the point falls on the centre.
engine::Vec3 ItemTips::OnCanvas() const {
  const engine::Vec3 view = mCamera ? mCamera->WorldToViewport(hitPos) : engine::Vec3(0.5f);
  return {(view.x - 0.5f) * width, (view.y - 0.5f) * Height, 0};
}

void ItemTips::ShowItemTips(TipsType tType, int addVal, engine::Ref<engine::SceneObject> target,
                            engine::Ref<engine::Canvas> canvas) {
  if (!canvas) return;
  const auto tip = engine::Spawn(kTemplate, &canvas->Object())->Get<ItemTips>();
  tip->Object().SetLocalPosition({});
  tip->width = canvas->designSize.x;
  tip->Height = canvas->designSize.y;
  tip->mCamera = canvas->ViewCamera() ? canvas->ViewCamera() : engine::Camera::Main();
  // The position is copied once, so the tip does not need the target afterwards.
  tip->hitPos = target ? target->Position() : engine::Vec3(0);
  tip->SetItemInfo(tType, addVal);
  tip->Follow();
}

void ItemTips::Follow() {
  constexpr float kRiseSeconds = 0.4f, kLastStep = 8;
  Object().SetActive(true);
  const float length = ani->Play(kClip);
  // The tweened number is ignored; the tween is a clock that reprojects the point for as long as
  // the clip lasts.
  const auto track = [this](float) { Object().SetLocalPosition(OnCanvas()); };
  const auto rise = [this](float step) {
    engine::Vec3 at = Object().LocalPosition();
    at.x = OnCanvas().x;
    at.y += step;
    Object().SetLocalPosition(at);
  };
  engine::Tween::Value(this, 0, 50, length, track).On(&Object()).Then(this, [this, rise] {
    engine::Tween::Value(this, 0, kLastStep, kRiseSeconds, rise).On(&Object()).Then(this, [this] {
      Object().Destroy();
    });
  });
}

void ItemTips::ShowItemTipsInUI(TipsType tType, int addVal, engine::Vec3 localPos, engine::Ref<engine::Canvas> canvas) {
  constexpr float kRise = 50;
  if (!canvas) return;
  const auto tip = engine::Spawn(kTemplate, &canvas->Object())->Get<ItemTips>();
  // Starts 50 below the given point so that the rise ends on it: a y of 200 starts at 150.
  tip->hitPos = localPos - engine::Vec3(0, kRise, 0);
  tip->Object().SetLocalPosition(tip->hitPos);
  tip->SetItemInfo(tType, addVal);
  tip->Object().SetActive(true);
  const float length = tip->ani->Play(kClip);
  engine::Tween::MoveLocalY(&tip->Object(), tip->hitPos.y + kRise, length).Then(tip, [tip] {
    tip->Object().Destroy();
  });
}
