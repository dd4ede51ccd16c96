#pragma once

#include <array>
#include <string_view>

/// The surface that a shot hits.
enum class EnvMaterials { None, grass, rock, wood, metal, concrete, sand, cloth, brick, water, miss, Max };
enum class HitObjectType { None, Ground, Wall, Target, SelfWater, Max };

namespace Qel::Data {

/// The voices that announce a score. Each is played by its member's name (`engine::EnumName`).
enum class SoundEnum {
  None,
  VO_1POINT,
  VO_2POINT,
  VO_3POINT,
  VO_4POINT,
  VO_5POINT,
  VO_6POINT,
  VO_7POINT,
  VO_8POINT,
  VO_9POINT,
  VO_10POINT,
  VO_11POINT,
  VO_12POINT,
  VO_13POINT,
  VO_14POINT,
  VO_15POINT,
  VO_16POINT,
  VO_1,
  VO_2,
  VO_3,
  VO_4,
  VO_5,
  VO_6,
  VO_7,
  VO_8,
  VO_9,
  VO_10,
  VO_11,
  VO_12,
  VO_13,
  VO_14,
  VO_15,
  VO_16
};

struct CommonDefines {
  /// The voice for each score from 0 to 16.
  using Voices = std::array<SoundEnum, 17>;
  static const Voices SOUND_POINTSCORE_SE;
  static const Voices SOUND_SCORE_SE;

  /// Table cells say "none" for an empty value.
  static bool IsEmptyString(std::string_view data) { return data.empty() || data == "none"; }
  /// By an object's tag.
  static EnvMaterials getMaterial(std::string_view mTag);
  /// By the name of an object's layer.
  static HitObjectType getHitType(std::string_view mLayer);
};

}  // namespace Qel::Data
