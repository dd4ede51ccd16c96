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
#include "tools/playtest/run.h"

namespace playtest {
namespace {

void StartStage(Session& game, int stage) {
  game.Boot();
  OpenLobby(game);
  PracticeBattle::Begin(stage);
  WaitForBattle(game);
}

/// The living monsters and thrown bullets of the wave, nearest first.
std::vector<engine::Ref<TargetObject>> Foes() {
  std::vector<engine::Ref<TargetObject>> foes;
  const auto battle = ShootMediator::Current();
  if (!battle) return foes;
  for (const auto& target : TargetManager::Instance()->GetRoundTargets(battle->CurPlayer->curRound)) {
    const bool inside = target->getWorldPos().z < 42;
    if (target->IsMonsterOrBullet() && !target->IsDead() && target->m_objShape->IsActiveInScene() && inside) {
      foes.push_back(target);
    }
  }
  std::ranges::sort(foes, {}, [](const auto& foe) { return foe->getWorldPos().z; });
  return foes;
}

bool Ended() { return !RoomBattle::IsFighting() || !ShootMediator::Current(); }

/// Shoots whatever comes nearest, until the battle is over.
void Fight(Session& game, Bot& bot, const std::function<void()>& onShot = {}) {
  for (int shots = 0; shots < 400 && !Ended(); ++shots) {
    const auto foes = Foes();
    if (foes.empty()) {
      game.RunSeconds(0.25f);
      continue;
    }
    const auto& foe = foes.front();
    const auto aim = foe->ModelCenter ? foe->ModelCenter : foe->transCenter;
    bot.ShootNear(aim ? aim->Position() : foe->getWorldPos());
    if (onShot) onShot();
  }
}

int Dollars() { return corvane::Player::Instance().Dollars(); }

const Tour kWon("Practice.Won", [](Session& game) {
  StartStage(game, 1);
  const int before = Dollars();
  game.RunSeconds(1.2f);
  game.Shot("practice_gates");
  Expect(game.Sees(engine::Format(Translated("WAVE {0}/{1}"), 1, 3)) &&
             game.Sees(engine::Format("{0}/{0}", BattlePlayer().MaxHp)),
         "the wave and the player's life are shown");
  game.RunSeconds(3);
  game.Shot("practice_walk");
  Bot bot(game);
  bool sawBar = false, sawGold = false, sawPickup = false, sawGoo = false, sawBurst = false;
  int buffs = 0;
  const auto ear = engine::SceneObject::Create("Ear");
  ear->KeepAcrossScenes();
  engine::Bus::Listen(AutoRotation::kBuffMessage, ear.Get(), [&](int) { ++buffs; });
  std::string damage;
  Fight(game, bot, [&] {
    for (int frame = 0; frame < 30 && damage.empty(); ++frame) {
      if (const auto text = engine::Scenes::FindFirst<FloatDamageText>()) {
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
    if (!sawBar) {
      for (const auto& foe : Foes()) {
        const auto info = foe->m_objShape->GetInChildren<RoomMonster>(engine::Inactive::Include);
        const auto bar = info ? info->lifebar : nullptr;
        if (bar && bar->Object().Child("Bar")->IsActiveInScene() && bar->Front() < 1) {
          game.Shot("practice_hit");
          sawBar = true;
          break;
        }
      }
    }
    if (!sawGold && RoomBattle::Current() && RoomBattle::Current()->Coins() > 0) {
      game.RunSeconds(0.2f);
      game.Shot("practice_gold");
      sawGold = engine::Scenes::FindFirst<ItemTips>() != nullptr;
    }
  });
  Expect(sawBar, "a monster that is hit shows its life bar");
  using Attribute = corvane::WeaponAttributeData::AttributeType;
  const int power = static_cast<int>(
      corvane::WeaponAttributeData::Instance().GetWeaponAttributeValue(UIManager::machineGunId, Attribute::Hurt));
  Expect(power > 1 && (damage == std::to_string(power) || damage == std::to_string(2 * power)),
         "a hit shows the gun's damage over the monster, twice as much on the head");
  Expect(sawGold, "a monster that dies bursts into gold, which floats up as coins, and pays");
  Expect(sawPickup && buffs > 0, "a monster drops an item, which flies to the player and is collected");
  const int coins = RoomBattle::Current()->Coins();
  game.RunSeconds(0.5f);
  game.Shot("practice_cleared");
  Expect(game.Sees("ROOM CLEARED"), "the last wave's fall clears the room");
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
  Expect(Dollars() == before + coins, "the coins are paid");
  Expect(Qel::Data::PlayerProxy::Instance().maxLevelPractice() == 1, "the stage counts as passed");
});

const Tour kLost("Practice.Lost", [](Session& game) {
  StartStage(game, 1);
  const int before = Dollars();
  game.WaitUntil("the monsters strike", [] { return BattlePlayer().curHp < BattlePlayer().MaxHp; }, 40);
  game.RunSeconds(0.1f);
  game.Shot("practice_struck");
  game.WaitUntil("the player falls", [] { return Ended(); }, 90);
  game.RunSeconds(0.5f);
  game.Shot("practice_defeated");
  Expect(game.Sees("DEFEATED"), "the player's fall ends the battle");
  game.WaitForScene(SceneName::GameScene, 30);
  game.RunSeconds(1);
  Expect(!PracticeBattle::LastOutcome().won, "the battle is reported lost");
  Expect(Qel::Data::PlayerProxy::Instance().shootParam.winLose == Qel::Data::WinOrLose::Lose, "the record says so");
  Expect(Dollars() == before && Qel::Data::PlayerProxy::Instance().maxLevelPractice() == 0, "nothing is won");
});

const Tour kWasps("Practice.Wasps", [](Session& game) {
  StartStage(game, 2);
  game.RunSeconds(5);
  game.Shot("practice_wasps");
  const auto foes = Foes();
  const auto wasp =
      std::ranges::find_if(foes, [](const auto& foe) { return foe->m_targetData->ResourceName == "Stinger"; });
  Expect(wasp != foes.end() && (*wasp)->getWorldPos().y > 1.5f, "a wasp flies in above the yard");
  const auto hasted = [] {
    return std::ranges::any_of(Foes(), [](const auto& foe) { return foe->BuffMgr && foe->BuffMgr->IsHasted(); });
  };
  game.WaitUntil("its swarm to hasten the others", hasted, 5);
  Expect(engine::Scenes::Find("HornetSwarm(Clone)") != nullptr, "the wasp lets a swarm loose");
  game.Shot("practice_swarm");
  Bot bot(game);
  bool sawCloud = false;
  Fight(game, bot, [&] {
    if (!sawCloud && engine::Scenes::Find("MendCloud(Clone)")) {
      game.Shot("practice_mend_cloud");
      sawCloud = true;
    }
  });
  Expect(sawCloud, "a toad leaves a mending cloud where it dies");
  Expect(!RoomBattle::IsFighting(), "the stage ends");
});

/// The goblin of the wave that carries a powder keg.
engine::Ref<TargetObject> Bomber() {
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
  Expect(info->WentOffAtPlayer() && BattlePlayer().curHp <= lifeBefore - info->blastDamage,
         "a goblin that gets through blows up at the player and takes its share of life");
  Expect(!bomber->blastTipCtrl && !engine::Scenes::FindFirst<BlastingPromptCtrl>(), "its warning goes with it");
  Expect(RoomBattle::Current()->Coins() == coinsBefore, "and it pays nothing");
});

const Tour kBomberShot("Practice.BomberShot", [](Session& game) {
  StartStage(game, 3);
  engine::Ref<TargetObject> bomber;
  game.WaitUntil("a goblin in the yard", [&] { return (bomber = Bomber()) && bomber->getWorldPos().z < 32; }, 20);
  const auto info = RoomMonster::Of(*bomber);
  // Shot as it runs up to another monster, as a player would, so that it falls beside it.
  constexpr float kLeadSeconds = 1.5f;
  engine::Vec3 last = bomber->getWorldPos();
  const auto closingOnAnother = [&] {
    const engine::Vec3 now = bomber->getWorldPos();
    const engine::Vec3 ahead = now + (now - last) / engine::Time::Delta() * kLeadSeconds;
    last = now;
    return std::ranges::any_of(Foes(), [&](const auto& foe) {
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
      lives.clear();
      for (const auto& foe : Foes()) {
        if (foe != bomber) lives.emplace_back(foe, foe->Life());
      }
      return;
    }
    if (++framesDead == 1) {
      for (const auto& [foe, life] : lives) {
        if (glm::distance(foe->getWorldPos(), bomber->getWorldPos()) >= info->blastRadius) continue;
        splashed = splashed || foe->IsDead() || foe->Life() <= life - info->splashDamage;
      }
    }
    if (framesDead == 30) game.Shot("practice_bomber_shot");
  };
  Bot bot(game);
  for (int shots = 0; shots < 60 && !bomber->IsDead(); ++shots) {
    const auto aim = bomber->ModelCenter ? bomber->ModelCenter : bomber->transCenter;
    bot.ShootNear(aim->Position());
  }
  game.RunSeconds(0.6f);
  game.afterFrame = nullptr;
  Expect(bomber->IsDead() && !info->WentOffAtPlayer() && !bomber->blastTipCtrl, "a goblin shot down goes off");
  Expect(splashed, "and hurts the monster beside it");
  Fight(game, bot);
  Expect(!RoomBattle::IsFighting(), "the stage ends");
});

const Tour kFrostFort("Practice.FrostFort", [](Session& game) {
  StartStage(game, 2);
  game.RunSeconds(1.2f);
  game.Shot("practice_frost");
  Expect(engine::Scenes::IsLoaded(SceneName::Bake_PracticeFrost), "the second stage is fought in the fort in the snow");
  const engine::Vec3 pond = engine::Scenes::Find("Pond")->Position();
  bool onIce = false;
  game.afterFrame = [&] {
    for (const auto& foe : Foes()) {
      const engine::Vec3 at = foe->getWorldPos();
      onIce = onIce || (at.y < 0.5f && glm::distance(engine::Vec2(at.x, at.z), engine::Vec2(pond.x, pond.z)) < 3.5f);
    }
  };
  const auto walkerByThePond = [] {
    return std::ranges::any_of(Foes(), [](const auto& foe) {
      return foe->m_targetData->ResourceName != "Stinger" && foe->getWorldPos().z < 16;
    });
  };
  game.WaitUntil("a walker by the pond", walkerByThePond, 20);
  game.Shot("practice_frost_pond");
  Bot bot(game);
  Fight(game, bot);
  game.afterFrame = nullptr;
  Expect(!onIce, "the walkers go round the frozen pond");
  Expect(!RoomBattle::IsFighting() && RoomBattle::Current() && game.Sees("ROOM CLEARED"), "and the fort is cleared");
});

const Tour kTempleCourt("Practice.TempleCourt", [](Session& game) {
  StartStage(game, 4);
  game.RunSeconds(1.2f);
  game.Shot("practice_ruins");
  Expect(engine::Scenes::IsLoaded(SceneName::Bake_PracticeRuins), "the fourth stage is fought in the temple court");
  game.RunSeconds(6);
  game.Shot("practice_ruins_columns");
  Bot bot(game);
  Fight(game, bot);
  Expect(!RoomBattle::IsFighting() && RoomBattle::Current() && game.Sees("ROOM CLEARED"),
         "every wave comes through the court to the player, and the last one's fall clears it");
  game.WaitForScene(SceneName::GameScene, 30);
  game.RunSeconds(1);
  Expect(PracticeBattle::LastOutcome().won, "the battle is reported won");
});

engine::Vec3 AimAt(const TargetObject& foe) {
  const auto aim = foe.ModelCenter ? foe.ModelCenter : foe.transCenter;
  return aim ? aim->Position() : foe.getWorldPos();
}

const Tour kWarlord("Practice.Warlord", [](Session& game) {
  StartStage(game, 3);
  Bot bot(game);
  const auto wave = [] { return RoomBattle::Current() ? RoomBattle::Current()->Wave() : -1; };
  for (int shots = 0; shots < 300 && wave() < 2 && !Ended(); ++shots) {
    const auto foes = Foes();
    if (foes.empty())
      game.RunSeconds(0.25f);
    else
      bot.ShootNear(AimAt(*foes.front()));
  }
  // The wave's goblin is shot down first, away from the warlord, since its blast would take the charms with it.
  engine::Ref<TargetObject> warlord;
  const auto findWarlord = [&] {
    const auto foes = Foes();
    const auto found =
        std::ranges::find_if(foes, [](const auto& foe) { return foe->m_targetData->ResourceName == "Warlord"; });
    warlord = found != foes.end() ? *found : nullptr;
    return warlord;
  };
  for (int steps = 0; steps < 300; ++steps) {
    findWarlord();
    const auto goblin = Bomber();
    if (!goblin && warlord && warlord->getWorldPos().z < 30) break;
    const float reach = goblin ? RoomMonster::Of(*goblin)->blastRadius + 1 : 0;
    if (goblin && (!warlord || glm::distance(goblin->getWorldPos(), warlord->getWorldPos()) > reach)) {
      bot.ShootNear(AimAt(*goblin));
    } else {
      game.RunSeconds(0.1f);
    }
  }
  Expect(warlord && warlord->getWorldPos().z < 30 && !Bomber(), "the warlord comes on, and its goblin is down");
  const auto info = RoomMonster::Of(*warlord);
  game.Shot("practice_warlord");
  const int life = warlord->Life();
  const auto charms = [&] {
    std::vector<engine::Ref<TargetObject>> left;
    for (const auto& foe : Foes()) {
      if (foe->m_targetData->ResourceName == "ShieldOrb") left.push_back(foe);
    }
    return left;
  };
  Expect(charms().size() == 3, "three charms circle it");
  // A shot at the warlord may meet a charm on its way round; one is left whatever the shots meet.
  for (int shots = 0; shots < 3 && charms().size() > 1; ++shots) bot.ShootNear(AimAt(*warlord));
  Expect(info->IsShielded() && warlord->Life() == life, "the warlord takes no harm while a charm circles it");
  for (int shots = 0; shots < 80 && !charms().empty(); ++shots) bot.ShootNear(AimAt(*charms().front()));
  game.Shot("practice_warlord_bare");
  for (int shots = 0; shots < 10 && warlord->Life() == life && !Ended(); ++shots) bot.ShootNear(AimAt(*warlord));
  Expect(!info->IsShielded() && warlord->Life() < life, "once they are shot down, it can be hurt");
  Fight(game, bot);
  Expect(!RoomBattle::IsFighting(), "the stage ends");
});

}  // namespace
}  // namespace playtest
