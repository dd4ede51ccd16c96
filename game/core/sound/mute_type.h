#pragma once

namespace Qel::Sound {

/// As a setting, what is muted; as the kind of a request, whether it is music or an effect.
enum class MuteType { None = 0, BG = 1, SoundEff = 2, ALL = 3 };

struct MuteTypeCls {
  static constexpr bool check(MuteType flags, MuteType totest) { return set(flags, totest) == flags; }
  static constexpr MuteType set(MuteType flags, MuteType totest) {
    return static_cast<MuteType>(static_cast<int>(flags) | static_cast<int>(totest));
  }
  static constexpr MuteType clear(MuteType flags, MuteType totest) {
    return static_cast<MuteType>(static_cast<int>(flags) & ~static_cast<int>(totest));
  }
  /// A stored value that is none of the four mutes nothing.
  static constexpr MuteType FromStored(int value) {
    return value >= 0 && value <= static_cast<int>(MuteType::ALL) ? static_cast<MuteType>(value) : MuteType::None;
  }
};

}  // namespace Qel::Sound
