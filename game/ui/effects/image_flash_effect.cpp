/*
 * Gives an object's image its own copy of a material and hands the shader the settings of the
 * light. UpdateParam runs on creation and can be called again after fields change: it makes the
 * copy if there is none, picks the texture and its area, then passes the numbers on.
 */
#include "game/ui/effects/image_flash_effect.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

ENGINE_REGISTER(ImageFlashEffect);

void ImageFlashEffect::UpdateParam() {
  if (!Material) return engine::LogWarning("Metarial is miss");
  const auto graphic = Get<engine::Graphic>();
  if (!graphic || graphic.As<engine::Text>())
    return engine::LogError("FlashEffec need component type of Image、RawImage");
  // Writing to a copy leaves the shared Material, and other objects that use it, unchanged.
  if (!mDynaMaterial) {
    mDynaMaterial = Material->Copy();
    mDynaMaterial->name = Material->name + "(Copy)";
  }
  ChoosePicture();
  SetLight();
  graphic->material = mDynaMaterial;
}

void ImageFlashEffect::ChoosePicture() {
  const auto image = Get<engine::Image>();
  mDynaMaterial->SetTexture(engine::Material::kMainTexture, OverrideTexture);
  if (OverrideTexture) {
    if (image) image->sprite = nullptr;
    if (const auto raw = Get<engine::TextureImage>()) raw->texture = nullptr;
  }
  // A sprite is only a part of its atlas page.
  const engine::Rect area = image && image->sprite ? image->sprite->uv : engine::Rect{0, 1, 1, -1};
  // An override has cleared the sprite by now, so the whole-texture fallback is used for it.
  mDynaMaterial->SetVector("_PictureArea", {area.Min(), area.Size()});
}

void ImageFlashEffect::SetLight() {
  constexpr float kRestSeconds = 0.5f;
  // Equal values pass. A Duration of 4 with an Interval of 3 sets the Interval to 4.5.
  if (Duration > Interval) {
    engine::LogWarning("ImageFlashEffect.UpdateParam:Duration need less Interval");
    Interval = Duration + kRestSeconds;
  }
  mDynaMaterial->SetColor("_LightColor", Color);
  mDynaMaterial->SetFloat("_LightPower", Power);
  mDynaMaterial->SetFloat("_LightScale", Scale);
  mDynaMaterial->SetFloat("_LightAngle", Angle);
  mDynaMaterial->SetFloat("_LightDuration", Duration);
  mDynaMaterial->SetFloat("_LightInterval", Interval);
  mDynaMaterial->SetFloat("_LightOffSetX", OffSet);
}
