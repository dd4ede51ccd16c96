/*
 * Drives the battle's score text and slider. Init picks the goal and the thresholds, and
 * showCurrentScore rewrites the text, then starts a routine that moves the slider in small steps.
 * The dungeon and ranking modes stop there; in a normal battle the crown display and the medals
 * follow. Init has to come first, because the shares are worked out from its thresholds.
 */
#include "game/hud/score/score_info.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/slider.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/score/crown_access_info.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/modes/ranking/ranking_manager.h"

namespace {

constexpr float kStep = 0.03f;
constexpr float kStepSeconds = 0.01f;

/// How far `score` has got from one threshold to the next; a stretch of no length counts as done.
float Share(int score, int from, int to) {
  return to == from ? 1 : static_cast<float>(score - from) / static_cast<float>(to - from);
}

}  // namespace

ENGINE_REGISTER(ScoreInfo);

void ScoreInfo::Init(int, int topScore, int copperScore, int silverScore, int goldScore, int lv, bool hasCrown) {
  if (mImageHeart && !hasCrown) mImageHeart->sprite = herat_gray;
  // The dungeon is asked first, so it wins if both modes are on.
  mTopScore = DungonManager::Instance().IsDungon     ? Tables().GetLevelByID(lv)->dungonCondition
              : RankingManager::Instance().IsRanking ? Tables().GetLevelByID(lv)->rankTargetScore
                                                     : topScore;
  mCopperScore = copperScore;
  mSilverScore = silverScore;
  mGoldScore = goldScore;
  this->hasCrown = hasCrown;
  ShowText(0);
  if (hasCrown && crownAccessInfo) type = crownAccessInfo->Init(lv);
}

void ScoreInfo::showCurrentScore(PlayerInfo& curPlayer, bool isBelleDie) {
  const bool inDungeon = DungonManager::Instance().IsDungon;
  // Only the first kill in a dungeon lifts a negative score to 0; isHitMate remembers it.
  if (inDungeon && isBelleDie && !std::exchange(isHitMate, true)) {
    curPlayer.SetCurScore(std::max(curPlayer.CurScore(), 0));
  }
  const int score = curPlayer.CurScore();
  ShowText(score);
  if (inDungeon || RankingManager::Instance().IsRanking) return OnValueChangeDungon(mTopScore, score);
  OnVauleChange(score);
  if (hasCrown && crownAccessInfo) crownAccessInfo->OnShootFinished(type, isBelleDie);
  checkShowMedalAnim(score);
}

void ScoreInfo::ShowText(int score) { Score->text = engine::Format("{0}/{1}", score, mTopScore); }

void ScoreInfo::OnVauleChange(int score) {
  // With thresholds of 100, 200 and 300, a score of 150 gives 1 + 0.5 thirds, so the slider aims
  // at 0.5.
  const float thirds = score < mCopperScore   ? Share(score, 0, mCopperScore)
                       : score < mSilverScore ? 1 + Share(score, mCopperScore, mSilverScore)
                                              : 2 + Share(score, mSilverScore, mGoldScore);
  // SetVaule only climbs: for a lower score its loop ends at once and the slider stays.
  Start(SetVaule(mSlider->Value(), thirds / 3));
}

void ScoreInfo::OnValueChangeDungon(int maxScore, int score) {
  const float now = mSlider->Value(), wanted = Share(score, 0, maxScore);
  Start(now <= wanted ? SetVaule(now, wanted) : SetVauleReduce(now, wanted));
}

void ScoreInfo::checkShowMedalAnim(int cur) {
  for (const auto& [mark, threshold] : {std::pair(copper, mCopperScore), {silver, mSilverScore}, {gold, mGoldScore}}) {
    // Medals are lit here and not put out, so a falling score keeps them.
    if (cur >= threshold) mark->ChildAt(0)->SetActive(true);
  }
}

engine::Routine ScoreInfo::SetVaule(float start, float end) {
  while (start < end) {
    co_await engine::Seconds(kStepSeconds);
    // The last step may pass the end by less than 0.03: from 0 to 0.5 takes 17 steps and stops
    // near 0.51.
    mSlider->SetValue(start += kStep);
  }
}

engine::Routine ScoreInfo::SetVauleReduce(float start, float end) {
  while (start > end) {
    co_await engine::Seconds(kStepSeconds);
    mSlider->SetValue(start -= kStep);
  }
}
