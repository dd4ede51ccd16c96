#include "game/hud/feedback/float_damage_text.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/text.h"

namespace {

constexpr engine::Vec3 kRise{0, 3, 0};
constexpr engine::Color yellowCol{238 / 255.0f, 228 / 255.0f, 0};

}  // namespace

ENGINE_REGISTER(FloatDamageText);

void FloatDamageText::SetContent(const std::string& message, engine::Vec3 pos,
                                 engine::Ref<engine::SceneObject> targetTran) {
  static engine::Ref<engine::SceneObject> holder;
  if (!holder) {
    holder = engine::SceneObject::Create("DamageTextTrans");
    if (targetTran) holder->SetRotation(targetTran->Rotation());
  }
  const auto text = engine::Spawn("UnPack/DamageText", holder)->Get<FloatDamageText>();
  text->damageText->text = message;
  text->damageText->colour = yellowCol;
  text->PlayFloatTextAni(pos);
}

void FloatDamageText::PlayFloatTextAni(engine::Vec3 pos) {
  constexpr std::string_view kClip = "FloatDamageTextAnimation";
  constexpr float kPause = 0.1f, kRiseSeconds = 0.5f;
  Object().SetPosition(pos + kRise);
  mAni->Play(kClip);
  engine::Tween::Move(&Object(), pos + 2.0f * kRise, kRiseSeconds)
      .After(mAni->Length(kClip) + kPause)
      .Then(this, [this] { Object().SetActive(false); });
}
