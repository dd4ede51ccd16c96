/*
 * Scores the shot of one turn. ScoreTurn clears the per-turn flags, lets OnHitTheTarget and
 * NoteDeaths set them again, then sends the hits down the pistol, single-hit or several-hits path.
 * Points are added in Award or AwardWithPenalty, which magnify the plain score, update the
 * player's score and pass the result to ShowRingNum for the pop-up and the cheer. The pistol sum
 * and the cheering figure outlive a turn, unlike the flags.
 */
#include "game/battle/flow/turn_scorer.h"

#include <algorithm>

#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/flow/shoot_result_sound.h"
#include "game/battle/items/level_item_manager.h"
#include "game/battle/records/player_info.h"
#include "game/battle/records/shoot_data.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/feedback/ui_shoot_result.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/targets/model/animation_player.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/zones/target_controller.h"

namespace {

using ObstacleType = corvane::TargetController::ObstacleType;

constexpr int kObstaclePenalty = 10;
constexpr int kNoTotal = -1;

int Magnified(int score) {
  return static_cast<int>(corvane::CacheDataClass::GetScoreMagnification() * static_cast<float>(score));
}

/// A creature scores only when it falls; a plate, which has no type, scores with every hit.
bool Counts(const ShootResult& result) {
  constexpr int kNoType = -1;
  const auto& target = result.targetObject;
  return target && (target->m_targetData->Type == kNoType || target->IsDead());
}

}  // namespace

PlayerInfo& TurnScorer::Player() const { return *battle.CurPlayer; }

engine::Ref<TargetObject> TurnScorer::TargetOf(const ShootResult& result) const {
  return battle.view->targetMgr->foundTarget(Player().curRound, result.hitCollider);
}

void TurnScorer::ScoreTurn() {
  DungonHitWoman = isHitCrownTarget = obstacleDied = false;
  // The index is one below the shoot count, so a count of 1 reads index 0. Without a shot the turn
  // ends here, with the flags already cleared.
  const std::shared_ptr<ShootData> shot = Player().TurnShoot(Player().useItemCurShootCount - 1);
  if (!shot) return;
  const size_t hits = shot->listResults.size();
  if (hits > 1) ++Player().combo;
  // This game type keeps the combo counted above but gets no points, cheers or death notes.
  if (battle.gameType == GameType::ActualCombat) return;
  // Both steps must precede the scoring: the first sets isHitCrownTarget, which stops ShowRingNum
  // from cheering again, and the second sets the flags that decide on the penalty and on the
  // reaction to a miss.
  OnHitTheTarget(*shot);
  NoteDeaths(*shot);
  if (Player().tempWeaponType == Constants::TemporaryWeaponType::Pistol) return ScorePistolShot(*shot);

  // Timed players get no ring points; their prizes are collected in CollectShotgunHits.
  if (!Player().IsTimed()) {
    if (hits == 0) ShowMiss();
    if (hits == 1) ScoreSingleHit(*shot->listResults[0]);
    if (hits > 1) ScoreSeveralHits(*shot);
  }
  battle.view->showCurrent(Player(), battle.isBelleDie);
}

void TurnScorer::OnHitTheTarget(const ShootData& shot) {
  const GlobalTypes::WeaponType fitted = battle.view->weaponType;
  if (IsShotgun(fitted)) {
    // The count is used directly as a Cheer, so the order of the enum matters: 2 hits give
    // Congratulate, while 5 are capped at 3, which is High.
    PlayCongratulateAnimation(Cheer{std::min(CollectShotgunHits(shot), static_cast<int>(Cheer::High))});
  } else if (IsRifle(fitted) && UIManager::isNewCrownSettle && HitsCrownTarget(shot)) {
    battle.view->isGetCrown = isHitCrownTarget = true;
    PlayCongratulateAnimation(Cheer::High);
  }
}

// Returns the number of hits worth a cheer. In timed play it also hands out the prizes, so a
// second call for the same shot would pay twice.
int TurnScorer::CollectShotgunHits(const ShootData& shot) {
  std::map<int, Currency> prices = Currency::GetCurrencyDict(battle.Level().timeTargetPrice);
  int counted = 0;
  for (const auto& result : shot.listResults) {
    const engine::Ref<TargetObject> target = TargetOf(*result);
    if (!target || !target->isRealTarget || target->TcType() == ObstacleType::Woman) continue;
    if (Player().IsTimed()) {
      const Currency price = prices[target->m_targetData->ID];
      // A target without a price earns nothing and doesn't raise the cheer either.
      if (price.value == 0) continue;
      battle.acquireCurrency.push_back(price);
      BattleDataSource::Instance().HitTarget(price.value, target->transCenter->Position());
    }
    ++counted;
  }
  return counted;
}

bool TurnScorer::HitsCrownTarget(const ShootData& shot) const {
  return std::ranges::any_of(shot.listResults, [&](const auto& result) {
    const engine::Ref<TargetObject> target = battle.view->targetMgr->FindObject(shot.round, result->id);
    return target && target->targetCtrl && target->isRealTarget && target->targetCtrl->IsCrownTarget();
  });
}

void TurnScorer::NoteDeaths(const ShootData& shot) {
  constexpr float kExplosionSeconds = 3;
  for (const auto& result : shot.listResults) {
    const engine::Ref<TargetObject> target = TargetOf(*result);
    if (!target) continue;
    const ObstacleType type = target->TcType();
    // Only the first dead obstacle of the turn gets in here; obstacleDied shuts out the rest.
    if (!obstacleDied && target->IsDead() && type != ObstacleType::None) {
      if (type == ObstacleType::OilDrum) battle.delayTime = kExplosionSeconds;
      // Must be read before isBelleDie is set on the next line. Once an obstacle has died in the
      // battle, later deaths no longer bring the penalty.
      DungonHitWoman = DungonManager::Instance().IsDungon && !battle.isBelleDie;
      battle.isBelleDie = obstacleDied = true;
    }
    if (target->isRealTarget) battle.view->targetStateContrlUI->OnTargetDie(target);
  }
}

void TurnScorer::ScorePistolShot(const ShootData& shot) {
  for (const auto& result : shot.listResults) {
    if (result->hitScore > 0 && result->realHitForPistol) mPistolTotalScore += result->hitScore;
  }
  // Earlier shots only add to the sum. At a count of 1 it is paid out and reset, so shots of 8 and
  // 9 give one award of 17.
  if (Player().useItemCurShootCount != 1) return;
  const int total = std::exchange(mPistolTotalScore, 0);
  if (total == 0) {
    ShowMiss();
  } else if (DungonHitWoman) {
    AwardWithPenalty(total, true);
  } else {
    ShootResultSound::PlayScoreSoundsWithPistol(Award(total, 0, false));
  }
  battle.view->showCurrent(Player(), battle.isBelleDie);
}

void TurnScorer::ScoreSingleHit(const ShootResult& result) {
  // Tested before Counts, so the penalty falls due whatever was hit: a plain score of 0 ends as
  // -10 points.
  if (DungonHitWoman) return AwardWithPenalty(0, false);
  // A creature that is hit but still standing gives neither points nor a miss.
  if (!Counts(result)) return;
  if (result.hitScore == ShootResult::kMiss) ShowMiss();
  if (result.hitScore <= 0) return;
  Award(result.hitScore, 1, true);
  ShootResultSound::PlayScoreSounds(Player().roundRecorder, 1, result.hitRatio, kNoTotal);
}

void TurnScorer::ScoreSeveralHits(const ShootData& shot) {
  int sum = 0, hits = 0;
  for (const auto& result : shot.listResults) {
    // Hits left out here don't raise the hit count shown in the pop-up either.
    if (!Counts(*result) || result->hitScore <= 0) continue;
    sum += result->hitScore;
    ++hits;
  }
  // Comes before the zero test, so a dead obstacle costs points even when no other hit scored.
  if (DungonHitWoman) return AwardWithPenalty(sum, true);
  if (sum == 0) return ShowMiss();
  if (Award(sum, hits, true) > 0) ShootResultSound::PlayScoreSounds(Player().roundRecorder, hits, 0, kNoTotal);
}

int TurnScorer::Award(int plainScore, int countOfHit, bool isMakeAchievement) {
  // The magnified score is cut to a whole number before the item multiplies it: 7 at 1.5 becomes
  // 10, and an item factor of 2 makes it 20, not 21.
  const int points = UseTargetScoreItem(Magnified(plainScore));
  Player().SetCurScore(Player().CurScore() + points);
  ShowRingNum(points, countOfHit, isMakeAchievement);
  return points;
}

void TurnScorer::AwardWithPenalty(int plainScore, bool isMakeAchievement) {
  // The deduction itself isn't magnified, and no item applies. A plain 7 at 1.5 gives 10 - 10 = 0;
  // smaller scores go negative and lower the player's total.
  const int points = Magnified(plainScore) - kObstaclePenalty;
  Player().SetCurScore(Player().CurScore() + points);
  ShowRingNum(points, 0, isMakeAchievement);
}

int TurnScorer::UseTargetScoreItem(int score) const {
  if (!useTargetScoreItem) return score;
  for (int id : Player().levelItemIDList) {
    const LevelItemsDefine item = LevelItemManager::Instance().GetLevelItemsByID(id);
    // The first matching item decides, so several of them don't stack.
    if (item.Type() == Constants::LevelItemType::TargetDoubleScore) return score * item.itemParam1;
  }
  return score;
}

void TurnScorer::ShowRingNum(int num, int countOfHit, bool isMakeAchievement) {
  constexpr int kPointsPerCheer = 5;
  // Hunts skip the pop-up and the cheer, but the points have already been added by the caller.
  if (GlobalDataSource::Instance().IsHunt()) return;
  ShootView& view = *battle.view;
  const float magnification = corvane::CacheDataClass::GetScoreMagnification();
  if (magnification > 1) {
    view.ringUI->Show(num, countOfHit, isMakeAchievement, magnification);
  } else {
    view.ringUI->ShowRingNum(num, countOfHit, isMakeAchievement);
  }
  // These turns had their cheer in OnHitTheTarget.
  if (IsShotgun(Player().weaponType()) || isHitCrownTarget) return;
  // Integer division sets the steps: 0 to 4 points give None, 5 to 9 Clap, 10 to 14 Congratulate,
  // 15 and more High. Penalties below zero are clamped to None.
  const Cheer cheer{engine::Clamp(num / kPointsPerCheer, 0, static_cast<int>(Cheer::High))};
  for (const auto& figure : view.targetMgr->FoundObstacleTarget(Player().curRound)) Play(*figure, cheer);
}

void TurnScorer::ShowMiss() {
  battle.view->ringUI->showMiss();
  // After an obstacle's death the figures don't act out the miss.
  if (obstacleDied) return;
  for (const auto& figure : battle.view->targetMgr->FoundObstacleTarget(Player().curRound)) {
    if (const auto behaviour = figure->aniPlayer) behaviour->MissAction();
  }
}

void TurnScorer::PlayCongratulateAnimation(Cheer cheer) {
  for (const auto& figure : battle.view->targetMgr->FoundObstacleTarget(0)) {
    // The first suitable figure is kept for later turns, and the search assigns again only when
    // targetObjWeapon is empty.
    if (!targetObjWeapon && figure->TcType() == ObstacleType::Woman && figure->aniPlayer) {
      targetObjWeapon = figure;
    }
  }
  if (targetObjWeapon) Play(*targetObjWeapon, cheer);
}

void TurnScorer::Play(const TargetObject& figure, Cheer cheer) {
  const auto behaviour = figure.aniPlayer;
  if (!behaviour) return;
  if (cheer == Cheer::Clap) behaviour->CongratulateClapAction();
  if (cheer == Cheer::Congratulate) behaviour->CongratulateAction();
  if (cheer == Cheer::High) behaviour->CongratulateHighAction();
}
