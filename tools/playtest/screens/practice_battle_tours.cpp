/*
 * Plays practice stages 1 to 4 from the lobby into the room and checks what the player would see,
 * lose and earn there. Each tour begins with the same start helper, then either lets the monsters
 * come on unopposed or hands the fight to a bot, with its own checks run in between. Brief events
 * are caught by flags in a callback of the fight or in the session's hook that runs after a frame.
 * That hook refers to locals of the tour, so a tour that sets it clears it again before it ends.
 */
#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/feedback/float_damage_text.h"
#include "game/modes/practice/blasting_prompt_ctrl.h"
#include "game/modes/practice/item_tips.h"
#include "game/modes/practice/practice_battle.h"
#include "game/modes/practice/practice_heamal_strans.h"
#include "game/modes/practice/room_battle.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/room_monster.h"
#include "game/targets/rooms/auto_rotation.h"
#include "game/targets/rooms/buff_manager.h"
#include "game/ui/kit/language_label.h"
#include "tools/playtest/battle.h"
#include "tools/playtest/bot/bot.h"
#include "tools/playtest/lobby.h"
#include "tools/playtest/practice.h"
#include "tools/playtest/run.h"

namespace playtest {
namespace {

// Stages are counted from 1. The lobby is opened first, so the tours that play to the end can wait
// to come back to it.
void StartStage(Session& game, int stage) {
  game.Boot();
  OpenLobby(game);
  PracticeBattle::Begin(stage);
  WaitForBattle(game);
}

/// Whether the battle has ended in a cleared room.
bool Cleared(Session& game) { return !RoomBattle::IsFighting() && RoomBattle::Current() && game.Sees("ROOM CLEARED"); }

int Dollars() { return corvane::Player::Instance().Dollars(); }

const Tour kWon("Practice.Won", [](Session& game) {
  StartStage(game, 1);
  // Read before any monster falls, so that the later difference is the pay of this battle alone.
  const int before = Dollars();
  game.RunSeconds(1.2f);
  game.Shot("practice_gates");
  // The same figure fills both places, so a player with 100 life must read 100/100, which means
  // unhurt.
  Expect(game.Sees(engine::Format(Translated("WAVE {0}/{1}"), 1, 3)) &&
             game.Sees(engine::Format("{0}/{0}", BattlePlayer().MaxHp)),
         "the wave and the player's life are shown");
  game.RunSeconds(3);
  game.Shot("practice_walk");
  Bot bot(game);
  // Each flag lets its picture be taken once, and the checks after the fight read it.
  bool sawBar = false, sawGold = false, sawPickup = false, sawGoo = false, sawBurst = false;
  int buffs = 0;
  // The listener hangs on an object that outlives scene changes, so it goes on counting whichever
  // scene is loaded.
  const auto ear = engine::SceneObject::Create("Ear");
  ear->KeepAcrossScenes();
  engine::Bus::Listen(AutoRotation::kBuffMessage, ear.Get(), [&](int) { ++buffs; });
  // A bar shows while its monster is being shot.
  game.afterFrame = [&] {
    // Once a bar has been seen the list is empty, and the hook does nothing on later frames.
    for (const auto& foe : sawBar ? std::vector<engine::Ref<TargetObject>>() : Foes()) {
      const auto info = RoomMonster::Of(*foe);
      const auto bar = info ? info->lifebar : nullptr;
      // A front below 1 means that the bar has already lost some of its length, so a full bar that
      // merely shows does not count.
      if (bar && bar->Object().Child("Bar")->IsActiveInScene() && bar->Front() < 1) {
        game.Shot("practice_hit");
        sawBar = true;
        return;
      }
    }
  };
  std::string damage;
  FightPractice(game, bot, [&] {
    // Waits at most 30 frames for the first damage number. Once the text has been read, the
    // condition fails at once and later calls go straight on.
    for (int frame = 0; frame < 30 && damage.empty(); ++frame) {
      if (const auto text = engine::Scenes::FindFirst<FloatDamageText>()) {
        // The text is copied before more time runs, so the check after the fight does not depend
        // on the floating number still being there.
        damage = text->Object().GetInChildren<engine::Text>(engine::Inactive::Include)->text;
        game.RunSeconds(0.15f);
        game.Shot("practice_damage");
      }
      if (damage.empty()) game.RunFrames();
    }
    if (!sawPickup && (engine::Scenes::Find("Drop1(Clone)") || engine::Scenes::Find("Drop2(Clone)"))) {
      game.RunSeconds(0.7f);
      game.Shot("practice_pickup");
      sawPickup = true;
    }
    for (const auto& target : TargetManager::Instance()->GetAllTargets()) {
      if (!sawBurst && target->m_targetData->ResourceName == "Mimic" && target->IsDead()) {
        game.RunSeconds(0.6f);
        game.Shot("practice_chest");
        sawBurst = true;
      }
    }
    if (!sawGoo && engine::Scenes::Find("GooBall(Clone)")) {
      game.Shot("practice_goo");
      sawGoo = true;
    }
    // The flag is set only if a tip object is found as well. Otherwise the next call tries again
    // and takes the picture anew.
    if (!sawGold && RoomBattle::Current() && RoomBattle::Current()->Coins() > 0) {
      game.RunSeconds(0.2f);
      game.Shot("practice_gold");
      sawGold = engine::Scenes::FindFirst<ItemTips>() != nullptr;
    }
  });
  // The hook holds references to locals of this tour and must not outlive them.
  game.afterFrame = nullptr;
  Expect(sawBar, "a monster that is hit shows its life bar");
  using Attribute = corvane::WeaponAttributeData::AttributeType;
  const int power = static_cast<int>(
      corvane::WeaponAttributeData::Instance().GetWeaponAttributeValue(UIManager::machineGunId, Attribute::Hurt));
  // With a power of 12 the number must read 12 or 24. Only the first number seen is compared, and
  // either is right, since the bot may hit the body or the head.
  Expect(power > 1 && (damage == std::to_string(power) || damage == std::to_string(2 * power)),
         "a hit shows the gun's damage over the monster, twice as much on the head");
  Expect(sawGold, "a monster that dies bursts into gold, which floats up as coins, and pays");
  Expect(sawPickup && buffs > 0, "a monster drops an item, which flies to the player and is collected");
  // Read while the room still exists, because the scene change below leaves it. The payment is
  // checked against this number.
  const int coins = RoomBattle::Current()->Coins();
  game.RunSeconds(0.5f);
  game.Shot("practice_cleared");
  Expect(game.Sees("ROOM CLEARED"), "the last wave's fall clears the room");
  // Which item drops is not fixed, so the tour takes whichever is on show and picks the expected
  // sentence to match.
  const std::string item = game.CanTap("Items/Heart") ? "Items/Heart" : "Items/Bag";
  Expect(game.CanTap(item), "what was picked up shows by the coins");
  game.Tap(item);
  game.RunSeconds(0.3f);
  game.Shot("practice_item_tip");
  Expect(game.Sees(item == "Items/Heart" ? "A heart gives you back 30 life."
                                         : "A bag of coins adds 25 coins to what you take home."),
         "and a touch on it says what it does");
  game.Tap("ItemTips(Clone)/Mask");
  game.RunSeconds(0.3f);
  Expect(!game.CanTap("ItemTips(Clone)/Mask"), "a touch anywhere closes the tip");
  game.WaitForScene(SceneName::GameScene, 30);
  game.RunSeconds(1);
  Expect(PracticeBattle::LastOutcome().won, "the battle is reported won");
  // Holds to the exact coin: 100 dollars before and 40 coins in the room must give 140.
  Expect(Dollars() == before + coins, "the coins are paid");
  Expect(Qel::Data::PlayerProxy::Instance().maxLevelPractice() == 1, "the stage counts as passed");
});

// No bot plays here. The player never shoots, so the monsters are bound to get through, and both
// waits only need time to pass.
const Tour kLost("Practice.Lost", [](Session& game) {
  StartStage(game, 1);
  const int before = Dollars();
  game.WaitUntil("the monsters strike", [] { return BattlePlayer().curHp < BattlePlayer().MaxHp; }, 40);
  game.RunSeconds(0.1f);
  game.Shot("practice_struck");
  game.WaitUntil("the player falls", [] { return PracticeEnded(); }, 90);
  game.RunSeconds(0.5f);
  game.Shot("practice_defeated");
  Expect(game.Sees("DEFEATED"), "the player's fall ends the battle");
  game.WaitForScene(SceneName::GameScene, 30);
  game.RunSeconds(1);
  Expect(!PracticeBattle::LastOutcome().won, "the battle is reported lost");
  Expect(Qel::Data::PlayerProxy::Instance().shootParam.winLose == Qel::Data::WinOrLose::Lose, "the record says so");
  // Both halves matter: the balance is unchanged, and the stage has not been marked as passed.
  Expect(Dollars() == before && Qel::Data::PlayerProxy::Instance().maxLevelPractice() == 0, "nothing is won");
});

const Tour kWasps("Practice.Wasps", [](Session& game) {
  StartStage(game, 2);
  game.RunSeconds(5);
  game.Shot("practice_wasps");
  // Kept in a named list because the search below returns an iterator into it.
  const auto foes = Foes();
  const auto wasp =
      std::ranges::find_if(foes, [](const auto& foe) { return foe->m_targetData->ResourceName == "Stinger"; });
  Expect(wasp != foes.end() && (*wasp)->getWorldPos().y > 1.5f, "a wasp flies in above the yard");
  const auto hasted = [] {
    return std::ranges::any_of(Foes(), [](const auto& foe) { return foe->BuffMgr && foe->BuffMgr->IsHasted(); });
  };
  // The bot starts only after this wait, so no shot can fell the wasp before its swarm has worked.
  game.WaitUntil("its swarm to hasten the others", hasted, 5);
  Expect(engine::Scenes::Find("HornetSwarm(Clone)") != nullptr, "the wasp lets a swarm loose");
  game.Shot("practice_swarm");
  Bot bot(game);
  bool sawCloud = false;
  FightPractice(game, bot, [&] {
    if (!sawCloud && engine::Scenes::Find("MendCloud(Clone)")) {
      game.Shot("practice_mend_cloud");
      sawCloud = true;
    }
  });
  Expect(sawCloud, "a toad leaves a mending cloud where it dies");
  Expect(Cleared(game), "the stage is won");
});

/// The goblin of the wave that carries a powder keg.
engine::Ref<TargetObject> Bomber() {
  // Gives the first match, or null when no such goblin is among the foes, so callers test the
  // result before they use it.
  for (const auto& foe : Foes()) {
    if (foe->m_targetData->ResourceName == "Bomber") return foe;
  }
  return nullptr;
}

const Tour kBomber("Practice.Bomber", [](Session& game) {
  StartStage(game, 3);
  engine::Ref<TargetObject> bomber;
  game.WaitUntil(
      "a goblin with its warning",
      [&] {
        // Looked up afresh on each poll. The last one found stays in the outer variable, and the
        // rest of the tour follows that same goblin.
        bomber = Bomber();
        const auto warning = bomber ? bomber->blastTipCtrl : nullptr;
        return warning && warning->Object().Child("Root")->IsActiveInScene();
      },
      20);
  game.RunSeconds(0.6f);
  game.Shot("practice_bomber");
  const int lifeBefore = BattlePlayer().curHp, coinsBefore = RoomBattle::Current()->Coins();
  game.WaitUntil("the goblin to blow itself up", [&] { return !bomber || bomber->IsDead(); }, 40);
  game.RunSeconds(0.15f);
  game.Shot("practice_bomber_blast");
  const auto info = RoomMonster::Of(*bomber);
  // Compared with at most, not equal, since other monsters may strike in the same time: from 100
  // life and a blast of 30, anything up to 70 passes.
  Expect(info->WentOffAtPlayer() && BattlePlayer().curHp <= lifeBefore - info->blastDamage,
         "a goblin that gets through blows up at the player and takes its share of life");
  Expect(!bomber->blastTipCtrl && !engine::Scenes::FindFirst<BlastingPromptCtrl>(), "its warning goes with it");
  Expect(RoomBattle::Current()->Coins() == coinsBefore, "and it pays nothing");
});

const Tour kBomberShot("Practice.BomberShot", [](Session& game) {
  StartStage(game, 3);
  engine::Ref<TargetObject> bomber;
  // The assignment inside the condition keeps the goblin that ended the wait for use below.
  game.WaitUntil("a goblin in the yard", [&] { return (bomber = Bomber()) && bomber->getWorldPos().z < 32; }, 20);
  const auto info = RoomMonster::Of(*bomber);
  // Shot as it runs up to another monster, as a player would, so that it falls beside it.
  constexpr float kLeadSeconds = 0.3f;
  // The starting point for the speed measured in the next poll.
  engine::Vec3 last = bomber->getWorldPos();
  const auto closingOnAnother = [&] {
    const engine::Vec3 now = bomber->getWorldPos();
    // Extrapolates the goblin's path: a move of 0.05 in a frame of 1/60 s is a speed of 3, so the
    // point lies 0.9 ahead. This holds only while the condition is polled once per frame, because
    // the move is divided by the time of a single frame.
    const engine::Vec3 ahead = now + (now - last) / engine::Time::Delta() * kLeadSeconds;
    last = now;
    return std::ranges::any_of(Foes(), [&](const auto& foe) {
      // Asks for 0.8 of the blast radius, which leaves a margin for both monsters to move before
      // the shot lands.
      return foe != bomber && glm::distance(foe->getWorldPos(), ahead) < info->blastRadius * 0.8f;
    });
  };
  game.WaitUntil("the goblin closing on another monster", closingOnAnother, 15);
  // What the blast does to those beside the goblin is seen on the frame that it goes off.
  std::vector<std::pair<engine::Ref<TargetObject>, int>> lives;
  bool splashed = false;
  int framesDead = 0;
  game.afterFrame = [&] {
    if (!bomber->IsDead()) {
      // Rebuilt on every frame that the goblin lives, so on its first dead frame the list still
      // holds the lives from just before the blast.
      lives.clear();
      for (const auto& foe : Foes()) {
        if (foe != bomber) lives.emplace_back(foe, foe->Life());
      }
      return;
    }
    // Only the first dead frame is compared. Later ones could mix in harm from other causes.
    if (++framesDead == 1) {
      for (const auto& [foe, life] : lives) {
        if (glm::distance(foe->getWorldPos(), bomber->getWorldPos()) >= info->blastRadius) continue;
        // Death is tested apart from the loss of life: a monster with 10 life that takes a splash
        // of 20 may never show a figure of -10, yet it was hurt.
        splashed = splashed || foe->IsDead() || foe->Life() <= life - info->splashDamage;
      }
    }
    if (framesDead == 30) game.Shot("practice_bomber_shot");
  };
  Bot bot(game);
  // The number of tries is bounded, so a goblin that cannot be hit leads to a failed check and not
  // to an endless loop.
  for (int shots = 0; shots < 60 && !bomber->IsDead(); ++shots) {
    // When no shot is made, time must still pass, or the next try would meet the very same scene.
    if (!bot.ShootNear(bomber)) game.RunSeconds(0.1f);
  }
  // Leaves time for the hook to reach its thirtieth dead frame and take the picture before it is
  // removed.
  game.RunSeconds(0.6f);
  game.afterFrame = nullptr;
  // Tells this end apart from the one in the tour before: here the goblin dies without having gone
  // off at the player.
  Expect(bomber->IsDead() && !info->WentOffAtPlayer() && !bomber->blastTipCtrl, "a goblin shot down goes off");
  Expect(splashed, "and hurts the monster beside it");
  FightPractice(game, bot);
  Expect(Cleared(game), "the stage is won");
});

const Tour kFrostFort("Practice.FrostFort", [](Session& game) {
  StartStage(game, 2);
  game.RunSeconds(1.2f);
  game.Shot("practice_frost");
  Expect(engine::Scenes::IsLoaded(SceneName::Bake_PracticeFrost), "the second stage is fought in the fort in the snow");
  const engine::Vec3 pond = engine::Scenes::Find("Pond")->Position();
  // Once set it stays set, so a single frame on the ice during the whole fight fails the check.
  bool onIce = false;
  game.afterFrame = [&] {
    for (const auto& foe : Foes()) {
      const engine::Vec3 at = foe->getWorldPos();
      // The height limit leaves out what flies over the pond. Distance is measured on the ground
      // only: with the pond at x 0, z 12, a foe at x 2, z 14 is about 2.8 away and counts as on
      // the ice.
      onIce = onIce || (at.y < 0.5f && glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(pond.x, pond.z)) < 3.5f);
    }
  };
  const auto walkerByThePond = [] {
    return std::ranges::any_of(Foes(), [](const auto& foe) {
      // Wasps are left out because they fly and would end the wait without any walker near the
      // pond.
      return foe->m_targetData->ResourceName != "Stinger" && foe->getWorldPos().z < 16;
    });
  };
  game.WaitUntil("a walker by the pond", walkerByThePond, 20);
  game.Shot("practice_frost_pond");
  Bot bot(game);
  FightPractice(game, bot);
  game.afterFrame = nullptr;
  Expect(!onIce, "the walkers go round the frozen pond");
  Expect(Cleared(game), "and the fort is cleared");
});

const Tour kTempleCourt("Practice.TempleCourt", [](Session& game) {
  StartStage(game, 4);
  game.RunSeconds(1.2f);
  game.Shot("practice_ruins");
  Expect(engine::Scenes::IsLoaded(SceneName::Bake_PracticeRuins), "the fourth stage is fought in the temple court");
  game.RunSeconds(6);
  game.Shot("practice_ruins_columns");
  Bot bot(game);
  FightPractice(game, bot);
  Expect(Cleared(game), "every wave comes through the court to the player, and the last one's fall clears it");
  game.WaitForScene(SceneName::GameScene, 30);
  game.RunSeconds(1);
  Expect(PracticeBattle::LastOutcome().won, "the battle is reported won");
});

const Tour kWarlord("Practice.Warlord", [](Session& game) {
  StartStage(game, 3);
  Bot bot(game);
  // Waves count from 0 here, so 2 is the third wave. Without a room the answer is -1, which keeps
  // the comparison below valid.
  const auto wave = [] { return RoomBattle::Current() ? RoomBattle::Current()->Wave() : -1; };
  for (int shots = 0; shots < 300 && wave() < 2 && !PracticeEnded(); ++shots) {
    if (!ShootNearestFoe(bot)) game.RunSeconds(0.25f);
  }
  engine::Ref<TargetObject> warlord;
  // Renews the outer reference as well as returning it, so a call for its side effect alone is
  // enough. The reference becomes null when the warlord is not among the foes.
  const auto findWarlord = [&] {
    const auto foes = Foes();
    const auto found =
        std::ranges::find_if(foes, [](const auto& foe) { return foe->m_targetData->ResourceName == "Warlord"; });
    warlord = found != foes.end() ? *found : nullptr;
    return warlord;
  };
  const auto isCharm = [](const TargetObject& foe) { return foe.m_targetData->ResourceName == "ShieldOrb"; };
  // Wherever they are on their way round.
  const auto charms = [&] {
    std::vector<engine::Ref<TargetObject>> left;
    for (const auto& target : TargetManager::Instance()->GetRoundTargets(BattlePlayer().curRound)) {
      if (isCharm(*target) && !target->IsDead()) left.push_back(target);
    }
    return left;
  };
  game.WaitUntil("the warlord with its charms", [&] { return findWarlord() && !charms().empty(); });
  Expect(charms().size() == 3, "three charms circle it");
  // The rest of the wave is shot down first, since it strikes while the warlord is fought: the goblin away from the
  // warlord, since its blast would take the charms with it.
  for (int steps = 0; steps < 300; ++steps) {
    // The result is used through the outer variable, which this call brings up to date for the
    // pass.
    findWarlord();
    auto others = Foes();
    std::erase_if(others, [&](const auto& foe) { return foe == warlord || isCharm(*foe); });
    // Tested before the goblin is held back below, so a goblin that is too near to be shot still
    // counts as left, and the loop goes on.
    if (warlord && warlord->getWorldPos().z < 30 && others.empty()) break;
    std::erase_if(others, [&](const auto& foe) {
      if (foe != Bomber() || !warlord) return false;
      // The charms circle the warlord, and the goblin walks on while it is aimed at.
      const float reach = RoomMonster::Of(*foe)->blastRadius + RoomMonster::Of(*warlord)->shieldRadius + 1;
      return glm::distance(foe->getWorldPos(), warlord->getWorldPos()) <= reach;
    });
    // With no shot made, time passes, which gives a goblin that was held back the chance to move
    // out of reach of the warlord.
    if (!ShootFirstOf(bot, others)) game.RunSeconds(0.1f);
  }
  Expect(warlord && warlord->getWorldPos().z < 30 && !Bomber(),
         "the warlord comes on, and the rest of its wave is down");
  const auto info = RoomMonster::Of(*warlord);
  game.RunSeconds(0.5f);
  game.Shot("practice_warlord");
  // Both checks below compare with this figure: it must be unchanged while shielded and lower once
  // the charms are gone.
  const int life = warlord->Life();
  // A shot at the warlord may meet a charm on its way round; one is left whatever the shots meet.
  for (int shots = 0; shots < 3 && charms().size() > 1; ++shots) {
    if (!bot.ShootNear(warlord, 1)) game.RunSeconds(0.1f);
  }
  Expect(info->IsShielded() && warlord->Life() == life, "the warlord takes no harm while a charm circles it");
  for (int shots = 0; shots < 80 && !charms().empty(); ++shots) {
    // The list is fetched anew on each pass, so charms already shot down are no longer aimed at.
    if (!ShootFirstOf(bot, charms())) game.RunSeconds(0.1f);
  }
  game.Shot("practice_warlord_bare");
  // Stops at the first loss of life, since one wound is all that the check needs. It also stops if
  // the battle ends first.
  for (int shots = 0; shots < 10 && warlord->Life() == life && !PracticeEnded(); ++shots) {
    if (!bot.ShootNear(warlord)) game.RunSeconds(0.1f);
  }
  Expect(!info->IsShielded() && warlord->Life() < life, "once they are shot down, it can be hurt");
  FightPractice(game, bot);
  Expect(Cleared(game), "the stage is won");
});

}  // namespace
}  // namespace playtest
