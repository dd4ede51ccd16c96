/*
 * Drives a practice battle from frame to frame. OnFrame waits for the shoot mediator to be ready,
 * Begin then spawns the HUD, and from there CheckWave moves through the rounds until End is
 * reached by the last wave falling or by HurtPlayer. Life and the round number live in the
 * mediator's player, while coins and pickups are counted here. The flags fighting, changingWave
 * and ended decide which calls still have an effect.
 */
#include "game/modes/practice/room_battle.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/shooter/shooter.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/ui_manager.h"
#include "game/modes/practice/item_buff_widgets.h"
#include "game/modes/practice/item_tips.h"
#include "game/modes/practice/player_hp_bar_ctrl.h"
#include "game/modes/practice/practice_battle.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/room_monster.h"
#include "game/targets/rooms/auto_rotation.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(RoomBattle);

namespace {

constexpr std::string_view kCheckMessage = "CHECK_MATCHEND";
constexpr std::string_view kItemPath = "Prefabs/Items/Drop{0}";

engine::Ref<RoomBattle> current;

}  // namespace

engine::Ref<RoomBattle> RoomBattle::Current() { return current; }

// False until Begin has found the battle, and false again from End on.
bool RoomBattle::IsFighting() { return current && current->fighting; }

void RoomBattle::OnCreate() {
  current = this;
  // The same check also runs from OnFrame, so a cleared wave may be reported twice. The guards at
  // the top of CheckWave keep the second report from starting another change.
  engine::Bus::Listen(kCheckMessage, this, [this] { CheckWave(); });
  engine::Bus::Listen(AutoRotation::kBuffMessage, this, [this](int itemID) { ApplyBuff(itemID); });
}

void RoomBattle::OnDestroy() {
  if (hud) hud->Destroy();
  // However the battle was left, other battles lend the usual machine gun again.
  UIManager::machineGunId = PracticeBattle::kDefaultGun;
}

void RoomBattle::OnFrame() {
  if (ended) return;
  if (!battle) {
    const auto found = ShootMediator::Current();
    // The mediator can exist before its view, target manager or player does. Begin and the later
    // frames use them without asking again, so the search is repeated each frame until they are
    // all there.
    if (found && found->view && found->view->targetMgr && found->CurPlayer) Begin(*found);
    return;
  }
  ShowPlayer();
  if (!changingWave) CheckWave();
}

void RoomBattle::Begin(ShootMediator& found) {
  battle = &found;
  fighting = true;
  // Rounds count from 0 and MaxRound is the index of the last one. With curRound 0 and MaxRound 2
  // the HUD reads WAVE 1/3.
  wave = battle->CurPlayer->curRound;
  hud = engine::Spawn(hudTemplate);
  hpBar = hud->Find("Top/Life")->Get<PlayerHpBarCtrl>();
  hpText = hud->Find("Top/Life/Label")->Get<engine::Text>();
  waveText = hud->Find("Top/Wave/Label")->Get<engine::Text>();
  coinText = hud->Find("Top/Coins/Label")->Get<engine::Text>();
  ShowPlayer();
  ShowWave();
}

void RoomBattle::ShowPlayer() {
  if (!hud || !battle) return;
  const PlayerInfo& player = *battle->CurPlayer;
  const std::string life = engine::Format("{0}/{1}", player.curHp, player.MaxHp), gold = std::to_string(coins);
  // The shown texts serve as the memory of the last values. They must be compared before they are
  // overwritten below, or the punch clips would not play on a change.
  const bool lifeChanged = hpText->text != life, goldChanged = coinText->text != gold;
  if (lifeChanged) {
    constexpr float kPerCent = 100;
    // The bar takes a percentage: 45 of 60 life gives 75. A maximum of 0 gives an empty bar
    // instead of a division by zero.
    hpBar->SetPlayerHp(player.MaxHp > 0 ? kPerCent * static_cast<float>(player.curHp) / static_cast<float>(player.MaxHp)
                                        : 0);
  }
  hpText->text = life;
  coinText->text = gold;
  if (lifeChanged) Punch("Top/Life");
  if (goldChanged) Punch("Top/Coins");
}

void RoomBattle::Punch(std::string_view widget) {
  if (const auto shown = hud->Find(widget)) shown->Get<engine::ClipPlayer>()->Restart("Punch");
}

engine::Ref<engine::Canvas> RoomBattle::Canvas() const { return hud ? hud->Get<engine::Canvas>() : nullptr; }

// Gives the point in the canvas's local space, 70 units lower on the y axis than the widget. Zero
// when the HUD or the widget is not there.
engine::Vec3 RoomBattle::Under(std::string_view widget) const {
  // A tip starts a little below the widget and rises onto it.
  constexpr engine::Vec3 kBelow{0, 70, 0};
  const auto canvas = Canvas();
  const auto shown = hud ? hud->Find(widget) : nullptr;
  if (!canvas || !shown) return engine::Vec3(0);
  return canvas->Object().PointToLocal(shown->Position()) - kBelow;
}

void RoomBattle::ShowWave() {
  if (!waveText) return;
  waveText->text = engine::Format(Translated("WAVE {0}/{1}"), wave + 1, battle->MaxRound + 1);
  if (const auto banner = hud->Find("Banner")) {
    banner->Get<engine::Text>()->text = engine::Format(Translated("WAVE {0}"), wave + 1);
    banner->Get<engine::ClipPlayer>()->Restart("Show");
  }
}

void RoomBattle::CheckWave() {
  if (!fighting || changingWave || !battle) return;
  if (!battle->view->targetMgr->checkRoundTarget(battle->CurPlayer->curRound)) return;
  // With MaxRound 2, clearing round 2 ends the battle as won, while clearing round 0 or 1 starts
  // the next wave.
  if (battle->CurPlayer->curRound >= battle->MaxRound) return End(true);
  Start(NextWave());
}

engine::Routine RoomBattle::NextWave() {
  // Set before the pause, because the old round still counts as cleared while curRound is
  // unchanged. Without it each frame of the pause would start another NextWave.
  changingWave = true;
  co_await engine::Seconds(wavePause);
  // The battle may have ended during the pause, in which case no further wave may appear.
  if (!battle || ended) co_return;
  wave = ++battle->CurPlayer->curRound;
  battle->view->targetMgr->showRoundTarget(wave);
  ShowWave();
  // Cleared only after the new round's targets have been requested, so the next check looks at the
  // new wave.
  changingWave = false;
}

void RoomBattle::HurtPlayer(int damage) {
  if (!fighting || !battle || damage <= 0) return;
  PlayerInfo& player = *battle->CurPlayer;
  // Life stops at 0: a hit of 25 on 10 life leaves 0, not -15.
  player.curHp = std::max(player.curHp - damage, 0);
  Qel::Sound::SoundManager::Instance().Play("SE_PLAYER_HURT");
  if (const auto flash = hud ? hud->Find("Hurt") : nullptr) flash->Get<engine::ClipPlayer>()->Restart("Flash");
  ShowPlayer();
  if (player.isDie()) End(false);
}

void RoomBattle::OnMonsterDied(TargetObject& monster) {
  const auto info = RoomMonster::Of(monster);
  // A monster that went off at the player earns nothing, neither gold nor a drop.
  if (!info || info->WentOffAtPlayer()) return;
  coins += info->coins;
  if (info->coins > 0) {
    ItemTips::ShowItemTips(ItemTips::TipsType::Gold, info->coins,
                           monster.ModelCenter ? monster.ModelCenter : monster.m_objShape, Canvas());
  }
  ShowPlayer();
  // The chance is a percentage, and an item number of 0 or less means that this monster carries
  // nothing.
  if (info->dropItem > 0 && engine::Random::Range(0, 100) < info->dropChance) DropItem(monster, info->dropItem);
}

void RoomBattle::DropItem(TargetObject& monster, int itemID) {
  constexpr float kItemScale = 1;
  constexpr engine::Vec3 kLift{0, 1.2f, 0};
  const engine::Vec3 at = monster.getWorldPos() + kLift;
  const auto item = engine::Spawn(engine::Format(kItemPath, itemID));
  item->SetPosition(at);
  const auto pickup = item->Get<AutoRotation>();
  // The pickup is given the shooter's position as the place of collection, or its own starting
  // point when there is no shooter.
  const engine::Vec3 collectedAt = battle->view->shooter ? battle->view->shooter->Object().Position() : at;
  pickup->InitData(itemID, kItemScale, nullptr, collectedAt, monster.GetTargetMgr(), collectedAt);
  if (monster.GetTargetMgr()) monster.GetTargetMgr()->AddDropItem(pickup);
}

void RoomBattle::ApplyBuff(int itemID) {
  // End has already handed over the coin total, so a pickup that arrives later changes nothing.
  if (!battle || ended) return;
  PlayerInfo& player = *battle->CurPlayer;
  if (itemID == kHeartItem) {
    // Only the life really gained is added and shown. With 90 of 100 life and a heal of 30, healed
    // is 10; at full life it is 0 and no tip appears.
    const int healed = std::min(player.curHp + heartHeal, player.MaxHp) - player.curHp;
    player.curHp += healed;
    if (healed > 0) ItemTips::ShowItemTipsInUI(ItemTips::TipsType::Heart, healed, Under("Top/Life"), Canvas());
  }
  if (itemID == kCoinBagItem) {
    coins += coinBag;
    ItemTips::ShowItemTipsInUI(ItemTips::TipsType::Gold, coinBag, Under("Top/Coins"), Canvas());
  }
  Qel::Sound::SoundManager::Instance().Play("SE_PICKUP");
  ShowItem(itemID);
  ShowPlayer();
}

void RoomBattle::ShowItem(int itemID) {
  // The icon shows the first pickup of its kind, and the mark under it says once or more.
  const auto slot = hud ? hud->Find(itemID == kHeartItem ? "Items/Heart" : "Items/Bag") : nullptr;
  // Any other item number would have picked the bag's slot above, so it is turned away here before
  // it is counted.
  if (!slot || (itemID != kHeartItem && itemID != kCoinBagItem)) return;
  slot->SetActive(true);
  const int times = ++collected[itemID];
  // The count passed on stops at 2: the first pickup gives 1, and the second and the fifth both
  // give 2.
  slot->Get<ItemBuffController>()->InitData(itemID, itemID == kHeartItem ? "heart" : "coins", std::min(times, 2), true);
}

void RoomBattle::End(bool won) {
  // The first result stands. A later call, such as a defeat after the last wave was cleared,
  // returns here without noting a second one.
  if (std::exchange(ended, true)) return;
  fighting = false;
  PracticeBattle::NoteEnd(won, coins);
  if (hud) {
    if (const auto banner = hud->Find("Banner")) {
      banner->Get<engine::Text>()->text = Translated(won ? "ROOM CLEARED" : "DEFEATED");
      banner->Get<engine::ClipPlayer>()->Restart("Show");
    }
  }
  if (battle) battle->MatchEnd();
}
