/*
 * Fills the score voice tables from runs of consecutive enum members, and finds the enum member
 * whose name equals a tag or layer.
 */
#include "game/core/common_defines.h"

#include "engine/base/enum_names.h"

namespace Qel::Data {
namespace {

constexpr CommonDefines::Voices VoicesFrom(SoundEnum first) {
  CommonDefines::Voices voices{};
  for (size_t score = 1; score < voices.size(); ++score) {
    // Score 1 gets `first` and score 3 the member two after it, so the enum must keep its order
    // without gaps. Score 0 stays None.
    voices[score] = static_cast<SoundEnum>(static_cast<size_t>(first) + score - 1);
  }
  return voices;
}

template <class E>
E MemberNamed(std::string_view name) {
  for (const engine::EnumMember& member : engine::EnumMembers<E>()) {
    // Max only marks the end, so its name gives None, like an unknown one.
    if (member.name == name && static_cast<E>(member.value) != E::Max) return static_cast<E>(member.value);
  }
  return E::None;
}

}  // namespace

const CommonDefines::Voices CommonDefines::SOUND_POINTSCORE_SE = VoicesFrom(SoundEnum::VO_1POINT);
const CommonDefines::Voices CommonDefines::SOUND_SCORE_SE = VoicesFrom(SoundEnum::VO_1);

EnvMaterials CommonDefines::getMaterial(std::string_view mTag) { return MemberNamed<EnvMaterials>(mTag); }

HitObjectType CommonDefines::getHitType(std::string_view mLayer) { return MemberNamed<HitObjectType>(mLayer); }

}  // namespace Qel::Data
