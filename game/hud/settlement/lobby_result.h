#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

namespace Qel::Data {
struct PlayerShootParam;
}

/// Base of the panels that show a match's result inside the lobby, with what their ways out have in common.
class LobbyResult : public engine::Component {
 public:
  static constexpr int kParachuteLevel = 15;

  /// `tryMore` plays the level again.
  virtual void ShowWinOrLose(const Qel::Data::PlayerShootParam& result, engine::Action<> tryMore) = 0;
  /// Shows the balances again after a payment.
  virtual void SetCurrency() {}

  /// Whether the parachute bonus comes after a win on that level: always on the first level that offers it, else now
  /// and then, but never on a level ending in 6 or 0, never without an advert ready and never more than six times a
  /// day.
  static bool OffersParachute(int level, int maxLevel);
  /// Counts one offer towards the day's.
  static void CountParachute();

  /// The reward weapon's model, hidden while another panel lies over this one.
  engine::Ref<engine::SceneObject> curWeapon;

 protected:
  /// The result sound, and the lobby's music a little later.
  static void PlayResultSound(bool win, std::string_view winSound);
  /// Shows the map again beneath the panel, with the tab bar when `withTabs`.
  static void ShowMapView(bool withTabs);
  /// Plays the map's entrance and the tab bar's, as the panel goes.
  static void ReturnToMap(bool withTabs);
  /// Tells the lobby that it is in charge again.
  static void NotifyLobby();
  /// The pre-level panel of the level, or the rating prompt when it is that level's turn. `timedGoesOn` offers the
  /// next level in place of a timed one that has been cleared already.
  static void OpenNextPanel(int level, bool timedGoesOn);
  static void CreatEnterPanel(int level, bool timedGoesOn);
  static void PlayClip(const engine::Ref<engine::ClipPlayer>& player, std::string_view clip, float speed);
};
