#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/local_data/player_proxy.h"
#include "game/services/adverts/timed_ad_request.h"

namespace corvane {
struct LevelDefine;
}
namespace engine {
class Text;
}
namespace corvane {
enum class RewardedAdType;
}

/// What the older settlements have in common: the stars' coins, the draw's gold buff, counting, and the advert.
namespace settlement {

/// The level that the battle was played on.
int BattleLevel();
/// The coins of the stars that the phase earned. Only the crown's settlement pays a crown.
int StarCoins(int level, Qel::Data::ShootPhase phase, bool crownPays);
/// All three stars' coins.
int ThreeStarCoins(int level);

/// Whether the draw before the level left it a gold buff.
bool HasGoldBuff(int level);
/// Takes the level's gold buff and gives its multiplier: 2 for the double, 3 otherwise. 1 without one.
int TakeGoldBuff(int level);

/// Counts `text` from one number to another, shown through `format`, rounded to the nearest.
engine::Tween Count(engine::Ref<engine::Text> text, int from, int to, float seconds, std::string format = "{0}");

/// One settlement's rewarded advert, with its spinner and a patience of three seconds. A missed advert shows the tip.
class Advert {
 public:
  static constexpr float kPatience = 3;

  /// Does nothing while one is pending. `watched` runs only when the advert was seen, after it is logged.
  void Ask(engine::Owner owner, engine::Ref<engine::SceneObject> spinner, std::string_view tag,
           corvane::RewardedAdType type, std::function<void()> watched);
  bool IsPending() const { return request.IsPending(); }
  void Cancel();

 private:
  corvane::TimedAdRequest request;
  engine::Ref<engine::SceneObject> spinner;
};

}  // namespace settlement
