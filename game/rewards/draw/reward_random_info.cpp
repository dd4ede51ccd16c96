#include "game/rewards/draw/reward_random_info.h"

#include "engine/base/format.h"
#include "engine/platform/preferences.h"

int RewardRandomInfo::GetRewardItemID(int level) {
  return engine::ParseInt(engine::Preferences::GetString(fmt::format("{}REWARD", level))).value_or(0);
}
