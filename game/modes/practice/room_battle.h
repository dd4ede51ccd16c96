#pragma once

#include <map>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Image;
class Text;
}  // namespace engine

class PlayerHpBarCtrl;
class ShootMediator;
class TargetObject;

/// Runs a practice battle in its room: lets the waves in one after another, lets the monsters hurt the player, counts
/// the gold that they leave, and ends the battle when the last wave is down or the player is.
class RoomBattle : public engine::Component {
 public:
  /// The item that a heart pickup carries, and the one of a bag of coins.
  static constexpr int kHeartItem = 1, kCoinBagItem = 2;

  /// Empty outside a practice battle.
  static engine::Ref<RoomBattle> Current();
  /// Whether monsters may attack now.
  static bool IsFighting();

  void HurtPlayer(int damage);
  /// A monster has died: its gold is counted, and it may drop an item.
  void OnMonsterDied(TargetObject& monster);
  /// What an item does once it has been collected.
  void ApplyBuff(int itemID);
  int Coins() const { return coins; }
  int Wave() const { return wave; }

  int heartHeal = 30;
  int coinBag = 25;
  float wavePause = 1.5f;

 private:
  ENGINE_COMPONENT(RoomBattle, heartHeal, coinBag, wavePause, hudTemplate);

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void Begin(ShootMediator& battle);
  void CheckWave();
  engine::Routine NextWave();
  void End(bool won);
  void ShowPlayer();
  void ShowWave();
  void Punch(std::string_view widget);
  void DropItem(TargetObject& monster, int itemID);
  void ShowItem(int itemID);
  engine::Ref<engine::Canvas> Canvas() const;
  /// A point of the HUD's canvas just below one of its widgets.
  engine::Vec3 Under(std::string_view widget) const;

  std::string hudTemplate = "Practice/RoomHud";
  engine::Ref<ShootMediator> battle;
  engine::Ref<engine::SceneObject> hud;
  engine::Ref<PlayerHpBarCtrl> hpBar;
  engine::Ref<engine::Text> hpText, waveText, coinText;
  int coins = 0;
  int wave = 0;
  std::map<int, int> collected;
  bool fighting = false;
  bool changingWave = false;
  bool ended = false;
};
