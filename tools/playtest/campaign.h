#pragma once

#include "tools/playtest/session.h"

namespace playtest {

/// The campaign cannot get past a level or hunt: it has lost it too often, or is turned away.
class Stall : public Failure {
 public:
  using Failure::Failure;
};

/// What a campaign went through.
struct CampaignRun {
  /// Whether it buys what a hunt asks for; a player who never buys plays every level with the weapons given.
  bool buys = true;
  int battles = 0;
  /// The upgrades and weapons bought, and the dollars that they cost.
  int upgrades = 0, weapons = 0, spent = 0;
};

/// Plays on through the real screens until that normal level is passed, taking the levels and hunts that the game
/// offers. Starts at the splash screen or in the lobby, and ends in the lobby.
void PlayCampaign(Session& game, int lastLevel, CampaignRun& campaign);
inline CampaignRun PlayCampaign(Session& game, int lastLevel) {
  CampaignRun campaign;
  PlayCampaign(game, lastLevel, campaign);
  return campaign;
}

/// Taps through the panel that is open before a level, and whatever follows it, until the battle shows. When a hunt
/// finds the weapon too weak, it follows the shop's guide if the campaign buys, and plays anyway if it may.
void StartOfferedLevel(Session& game, CampaignRun* campaign = nullptr);
/// Takes a battle's result without an advert, and returns when the lobby's scene has loaded.
void LeaveBattle(Session& game);

}  // namespace playtest
