/*
 * Starts practice battles and settles them afterwards. Begin turns a stage into a table row, sets
 * up the match and starts the field load; NoteEnd takes the coins when the battle ends; the action
 * from AfterBattle then pays them, raises the practice level and broadcasts the end. The three
 * steps share the file's static record, so they must run in that order, once per battle.
 */
#include "game/modes/practice/practice_battle.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/prvent_multiple_call.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/state/global_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/conditions/condition_manager.h"

namespace {

using Qel::Data::PlayerProxy;

PracticeOutcome outcome;
int earned = 0;
int playedStage = 0;

constexpr int kMostStages = 999;

// Keeps the row test in one place, for the count below as well as for callers.
bool IsStage(int id) { return PracticeBattle::IsStageRow(id); }

/// The practice gun that the player has chosen, if the tables know it.
int PracticeGun() {
  const int chosen = corvane::Player::Instance().GetWeaponInUseCS();
  // A chosen gun that the tables no longer hold falls back to the default too.
  return chosen > 0 && Tables().GetWeaponByid(chosen) ? chosen : PracticeBattle::kDefaultGun;
}

int StageCount() {
  return static_cast<int>(
      std::ranges::count_if(Tables().Level, [](const corvane::LevelDefine& level) { return IsStage(level.ID); }));
}

}  // namespace

// Wraps past the last stage: with 20 stages, stage 21 gives (21 - 1) % 20 + 1 = 1, row 40001. The
// count stands in for the last stage number, so the rows have to be numbered without gaps. The
// lower bound of 1 avoids a division by zero when there are none.
int PracticeBattle::StageRow(int stage) {
  const int count = std::max(StageCount(), 1);
  return kFirstStageRow + (std::max(stage, 1) - 1) % count + 1;
}

bool PracticeBattle::IsStageRow(int levelId) {
  // Accepts 40001 to 40999; 40000 itself is not a stage.
  return levelId > kFirstStageRow && levelId <= kFirstStageRow + kMostStages;
}

void PracticeBattle::Replay() { Begin(std::max(playedStage, 1)); }

const PracticeOutcome& PracticeBattle::LastOutcome() { return outcome; }

void PracticeBattle::Begin(int stage) {
  constexpr int kMusicChannel = 0;
  constexpr float kFadeSeconds = 1;
  const int levelId = StageRow(stage);
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelId);
  const corvane::FieldDataDefine* field = Tables().GetFieldDataByID(levelId);
  if (!level || !field) throw std::runtime_error(engine::Format("There is no practice stage {0}", stage));
  // Stands before the resets below, so a repeated call leaves the record of the battle already
  // starting untouched.
  if (PrventMultipleCall::entry()) return;
  // The number is kept unwrapped, so the practice level can go on rising when the stages come
  // round again.
  playedStage = std::max(stage, 1);
  earned = 0;
  outcome = {};

  UIManager::machineGunId = PracticeGun();
  PlayerProxy& proxy = PlayerProxy::Instance();
  proxy.CreateMatch(levelId, GameType::ActualCombat);
  proxy.param.hand = Hand::RightHand;
  Qel::Sound::SoundManager::Instance().FadeOutSound(kMusicChannel, kFadeSeconds);
  Global::SetCurrLevel(levelId);

  const corvane::FieldShapeDataDefine& shape = *Tables().GetFieldShapeDataByID(field->FieldShapeID);
  const GlobalTypes::WeaponType fitted{level->fittedWeapon};
  corvane::WeaponAttributeData::Instance().currentUseWeaponType = fitted;
  GlobalDataSource::Instance().gameType = GlobalTypes::GameType{level->gameType};
  ConditionManager::Instance().InitCondition(Tables().GetLevelConditionByID(levelId));
  StaticObjectManager::StartFieldLoad(shape.LoadMethod, shape.ResourceName, UIManager::machineGunId, fitted, level);
}

void PracticeBattle::NoteEnd(bool won, int coins) {
  outcome.won = won;
  earned = coins;
}

engine::Action<std::string> PracticeBattle::AfterBattle() {
  // Captures nothing and has no owner, so it does not depend on an object of the scene that was
  // left.
  return {nullptr, [](const std::string&) {
            PlayerProxy& proxy = PlayerProxy::Instance();
            outcome.result = proxy.shootParam;
            outcome.won = proxy.shootParam.winLose == Qel::Data::WinOrLose::Win;
            corvane::Player& save = corvane::Player::Instance();
            if (earned > 0) save.SetDollars(save.Dollars() + earned, "practice");
            // Replaying a lower stage pays its coins but neither lowers the level nor saves it
            // again.
            if (outcome.won && proxy.maxLevelPractice() < playedStage) {
              proxy.SetMaxLevelPractice(playedStage);
              proxy.asyncSave();
            }
            engine::Bus::Broadcast(kEndMessage, outcome.won, earned);
          }};
}
