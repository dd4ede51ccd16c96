/*
 * Shows floating texts in two separate ways. Init fills a text that its caller has already
 * spawned, moves it for 0.8 seconds and gives it back to the pool. SetContent spawns its own text
 * under a shared holder, plays a clip, lets it rise and then hides it.
 */
#include "game/hud/feedback/float_damage_text.h"

#include "engine/animation/clip_player.h"
#include "engine/base/random.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/text.h"
#include "game/battle/records/shoot_data.h"
#include "game/core/loading/object_pools.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"

namespace {

constexpr engine::Vec3 kRise{0, 3, 0};
constexpr engine::Color redCol{0.95f, 0.13f, 0.25f}, whiteCol{0.95f, 0.95f, 0.95f}, grayCol{0.47f, 0.47f, 0.47f},
    yellowCol{0.93f, 0.89f, 0};

}  // namespace

ENGINE_REGISTER(FloatDamageText);

void FloatDamageText::Init(const ShootResult& sr, const ShootData& data, const TargetObject& targetObj) {
  constexpr float kSeconds = 0.8f, kReach = 5, kLastScale = 0.1f, kEmphasis = 1.2f;
  // A dodge wins over the score: with a hitScore of 1 it still shows a gray "miss" at normal size.
  const bool isRed = !data.isDodge && sr.hitScore == 1;
  damageText->text = data.isDodge ? "miss" : std::to_string(data.hitDamage);
  damageText->colour = data.isDodge ? grayCol : isRed ? redCol : whiteCol;
  // Set in both cases, because a pooled text may still have the larger scale from its last use.
  damageText->Object().SetLocalScale(isRed ? kEmphasis : 1);

  const auto anchor = targetObj.EnemyCtrl ? targetObj.EnemyCtrl->hpBarPos : nullptr;
  // A target without an enemy controller or a bar position gets its text at the point of the hit.
  const engine::Vec3 base = anchor ? anchor->Position() - engine::kUp : sr.hitRealPos;
  const auto drift = static_cast<float>(engine::Random::Range(-5, 5));
  const bool rises = !data.isCrit;
  Object().SetPosition(base);
  if (!rises) mAni->Play("DamageTextShowAni");
  const auto rise = [=, this](float t) {
    // With a drift of 4 and the default linear curve, t = 0.5 gives an offset of (2, 2.5, 2.5). A
    // critical hit stays at the base and plays its clip instead.
    if (rises) Object().SetPosition(base + engine::Vec3(drift * t, kReach * animationCurve.Evaluate(t), kReach * t));
  };
  // Runs for critical hits as well, though it moves nothing then, because its end returns the
  // object to the pool.
  engine::Tween::Value(this, 0, 1, kSeconds, rise).On(&Object()).Then(this, [this] {
    corvane::ObjectPools::Destroy(&Object());
  });
  engine::Tween::Scale(&Object(), kLastScale, kSeconds);
}

void FloatDamageText::SetContent(const std::string& message, engine::Vec3 pos,
                                 engine::Ref<engine::SceneObject> targetTran) {
  static engine::Ref<engine::SceneObject> holder;
  // The rotation is set just when the holder is made, so later calls' targetTran has no effect
  // while it exists.
  if (!holder) {
    holder = engine::SceneObject::Create("DamageTextTrans");
    if (targetTran) holder->SetRotation(targetTran->Rotation());
  }
  const auto text = engine::Spawn(kTemplate, holder)->Get<FloatDamageText>();
  text->damageText->text = message;
  text->damageText->colour = yellowCol;
  text->PlayFloatTextAni(pos);
}

void FloatDamageText::PlayFloatTextAni(engine::Vec3 pos) {
  constexpr std::string_view kClip = "FloatDamageTextAnimation";
  constexpr float kPause = 0.1f, kRiseSeconds = 0.5f;
  Object().SetPosition(pos + kRise);
  mAni->Play(kClip);
  // The text waits 3 units above `pos` until the clip and a short pause are over, then climbs to
  // 6.
  engine::Tween::Move(&Object(), pos + 2.0f * kRise, kRiseSeconds)
      .After(mAni->Length(kClip) + kPause)
      .Then(this, [this] { Object().SetActive(false); });
}
