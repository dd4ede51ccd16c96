#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

class ChallengeItem;

/// Pays currency at once, and then shows it: a popup opens, its icons fly to the counters, and their numbers count up.
/// The part "UI/CurrencyAward" has the popup; its user names the counters.
class CurrencyAniCtrl : public engine::Component {
 public:
  /// Pays the pending currency, with the popup at a level's cell. Nothing happens without a cell.
  void PlayCurrencyAni(engine::Ref<ChallengeItem> item);
  /// The same at a world position.
  void PlayCurrencyAni(engine::Vec3 pos);
  /// Pays these dollars in place of the pending ones.
  void PlayCurrencyAni(engine::Vec3 pos, int tempCoins, std::string_view reason);
  /// How long the popup shows before its icons fly.
  float GetAniLength() const;
  /// Empty when no cell beneath `parent` shows that level.
  engine::Ref<ChallengeItem> getCurrItem(int level) const;

  void Verify() override;

 private:
  ENGINE_COMPONENT(CurrencyAniCtrl, mCoins, mDiamonds, mTransCoin, mTransDiamond, go, parent, trans_Coin, trans_Diamond,
                   ani, coinsTxt, diamondsTxt, aniRoot);

  using Icons = std::vector<engine::Ref<engine::SceneObject>>;

  /// A balance before a payment, and what was added to it.
  struct Payment {
    int before = 0, amount = 0;
  };

  void PayPending(std::function<engine::Vec3()> place);
  Payment PayDollars(int amount, std::string_view reason);
  Payment PayDiamonds(int amount);
  void OpenPopup(engine::Vec3 pos, std::string_view clip);
  void Later(float seconds, std::function<void()> call);
  void OnFlyCurrency(int coins, int diamonds);
  engine::Routine OnFly(Icons mImage, engine::Vec3 endPos, GlobalTypes::CurrencyType type);
  void Land(engine::SceneObject& icon, GlobalTypes::CurrencyType type);
  void CountUp(engine::Ref<engine::Text> counter, Payment payment);

  /// In the order in which they fly.
  Icons mCoins, mDiamonds;
  /// Where they land.
  engine::Ref<engine::SceneObject> mTransCoin, mTransDiamond;
  /// The popup, its two halves and its clips.
  engine::Ref<engine::SceneObject> go, trans_Coin, trans_Diamond;
  engine::Ref<engine::ClipPlayer> ani;
  engine::Ref<engine::SceneObject> parent;
  /// The counters' numbers and bump clips, all optional.
  engine::Ref<engine::Text> coinsTxt, diamondsTxt;
  engine::Ref<engine::ClipPlayer> aniRoot;
};
