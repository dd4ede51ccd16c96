/*
 * Picks targets in a practice battle and has the bot shoot them until the battle ends. Foes
 * gathers and sorts the candidates afresh for each shot, because monsters move and die between
 * shots.
 */
#include "tools/playtest/practice.h"

#include <algorithm>

#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/modes/practice/room_battle.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/room_monster.h"
#include "tools/playtest/bot/bot.h"

namespace playtest {

std::vector<engine::Ref<TargetObject>> Foes() {
  // Beyond this the monsters are still on their way to the room's gates.
  constexpr float kRoomDepth = 42;
  std::vector<engine::Ref<TargetObject>> foes;
  const auto battle = ShootMediator::Current();
  if (!battle) return foes;
  for (const auto& target : TargetManager::Instance()->GetRoundTargets(battle->CurPlayer->curRound)) {
    const bool inside = target->getWorldPos().z < kRoomDepth;
    if (target->IsMonsterOrBullet() && !target->IsDead() && target->m_objShape->IsActiveInScene() && inside) {
      foes.push_back(target);
    }
  }
  std::ranges::sort(foes, {}, [](const auto& foe) { return foe->getWorldPos().z; });
  return foes;
}

bool PracticeEnded() { return !RoomBattle::IsFighting() || !ShootMediator::Current(); }

bool ShootFirstOf(Bot& bot, const std::vector<engine::Ref<TargetObject>>& foes) {
  // Stops at the first foe for which ShootNear reports a shot, so the order of the list is the
  // order of preference.
  return std::ranges::any_of(foes, [&](const auto& foe) { return bot.ShootNear(foe); });
}

bool ShootNearestFoe(Bot& bot) {
  // A monster that charms shield takes no harm until they are down.
  auto foes = Foes();
  std::erase_if(foes, [](const auto& foe) {
    const auto info = RoomMonster::Of(*foe);
    return info && info->IsShielded();
  });
  return ShootFirstOf(bot, foes);
}

void FightPractice(Session& game, Bot& bot, const std::function<void()>& onShot) {
  constexpr int kMostShots = 400;
  // Rounds spent waiting count too: with nothing to shoot at, the loop gives up after 400 waits of
  // 0.25 seconds, or 100 seconds of play. Returning therefore does not prove that the battle has
  // ended; PracticeEnded tells.
  for (int shots = 0; shots < kMostShots && !PracticeEnded(); ++shots) {
    if (!ShootNearestFoe(bot)) {
      game.RunSeconds(0.25f);
    } else if (onShot) {
      onShot();
    }
  }
}

}  // namespace playtest
