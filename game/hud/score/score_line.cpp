/*
 * Turns the battle's score into the fill of a line with three unevenly spaced stars. Snap shows
 * everything at once; SetScoreAni only sets a target, which Advance then approaches call by call,
 * lighting stars as the tip reaches them and refreshing the text and crown at the end. Scores and
 * thresholds are read afresh from BattleDataSource, while s_targetProgress carries the goal
 * between the steps.
 */
#include "game/hud/score/score_line.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"

namespace {

constexpr size_t kStars = 3;
/// Where the line starts and where each star stands, from its right end.
constexpr std::array<float, kStars + 1> s_startPosArray = {-290, -150, -70, 0};

float ProgressAt(size_t mark) {
  // The marks fall at 0, about 0.48, about 0.76 and 1; the second is 140 / 290.
  return engine::InverseLerp(s_startPosArray[0], s_startPosArray[kStars], s_startPosArray[mark]);
}

/// Those of the three stars, and perhaps the crown's.
std::vector<int> Thresholds() {
  std::vector<int> scores = BattleDataSource::Instance().StarScoreArray();
  // A short list repeats its last score, {10, 20} becoming {10, 20, 20}, so there are three
  // entries to index.
  if (scores.size() < kStars) scores.resize(kStars, scores.empty() ? 0 : scores.back());
  return scores;
}

int Score() { return BattleDataSource::Instance().CurrentScore(); }

}  // namespace

ScoreLine::ScoreLine(engine::SceneObject& line)
    : s_starDataArray{{{line.Child("Star01")}, {line.Child("Star02")}, {line.Child("Star03")}}},
      s_lineImage(line.Child("Line (2)")->Get<engine::Image>()),
      s_crownImage(line.Child("Image (1)")->Get<engine::Image>()),
      s_lineEffectImage(line.Child("Line (2)/effectImage")->Get<engine::RectTransform>()),
      mScoreContent(line.Child("Image (1)/Content")->Get<engine::Text>()) {}

engine::Ref<engine::SceneObject> ScoreLine::Crown() const { return &s_crownImage->Object(); }

float ScoreLine::ProgressOf(int score, const std::vector<int>& thresholds) {
  if (score <= 0) return 0;
  for (size_t star = 0; star < kStars; ++star) {
    if (score >= thresholds[star]) continue;
    const int previous = star == 0 ? 0 : thresholds[star - 1];
    // The score is at least `previous` and below this star, so the divisor is positive. With stars
    // at 100, 200 and 300, a score of 150 lies halfway between marks 1 and 2, at about 0.62.
    const float share = static_cast<float>(score - previous) / static_cast<float>(thresholds[star] - previous);
    return std::lerp(ProgressAt(star), ProgressAt(star + 1), share);
  }
  return 1;
}

void ScoreLine::Snap() {
  // Goes first, because SetScore fills the line to the target worked out here.
  SetScoreAni();
  SetScore();
  SetStar();
}

void ScoreLine::SetScoreAni() {
  constexpr float kGlowFrom = 0.1f;
  s_targetProgress = ProgressOf(Score(), Thresholds());
  // Kept as the whole distance, so that at a speed of 2 any growth takes about half a second.
  s_changeValue = s_targetProgress - s_lineImage->fillAmount;
  s_isOpenLineAni = true;
  s_lineEffectImage->Object().SetActive(s_targetProgress > kGlowFrom);
}

void ScoreLine::SetScore() {
  const std::vector<int> thresholds = Thresholds();
  const bool hasCrown = thresholds.size() > kStars;
  const int goal = thresholds[hasCrown ? kStars : kStars - 1];
  mScoreContent->text = engine::Format("{0}/{1}", Score(), goal);
  SetFill(s_targetProgress);
  s_crownImage->sprite = BattleDataSource::Instance().CrownSpriteArray()[hasCrown && Score() >= goal];
}

// Only the line lights the stars after this: one that was earned stays lit when the score falls again.
void ScoreLine::SetStar() {
  const std::vector<int> thresholds = Thresholds();
  for (size_t i = 0; i < kStars; ++i) {
    s_starDataArray[i].StarShow(Score() < thresholds[i]);
    s_starDataArray[i].root->Child("Content")->Get<engine::Text>()->text = std::to_string(thresholds[i]);
  }
}

void ScoreLine::Advance(float seconds) {
  constexpr float s_lineAniSpeed = 2;
  if (!s_isOpenLineAni) return;
  // A target at or below the present fill ends the growth at once, and SetScore then sets the line
  // to it.
  s_isOpenLineAni = s_lineImage->fillAmount < s_targetProgress;
  if (!s_isOpenLineAni) return SetScore();
  SetFill(std::min(s_lineImage->fillAmount + s_changeValue * s_lineAniSpeed * seconds, s_targetProgress));
  const auto next = std::ranges::find(s_starDataArray, true, &StarData::isScoreMode);
  // Mark 0 is the line's start, so the star at index 0 stands at mark 1.
  if (next != s_starDataArray.end() && s_lineImage->fillAmount >= ProgressAt(next - s_starDataArray.begin() + 1)) {
    next->StarShow(false);
  }
}

void ScoreLine::SetFill(float progress) {
  constexpr float s_fixedOffset = 12;
  s_lineImage->fillAmount = progress;
  const float tip = std::lerp(s_startPosArray[0], s_startPosArray[kStars], progress);
  s_lineEffectImage->SetAnchoredPosition({s_fixedOffset + tip, 0});
}

void ScoreLine::StarData::StarShow(bool scoreMode) {
  isScoreMode = scoreMode;
  root->Child("Img")->SetActive(!scoreMode);
  root->Get<engine::Image>()->SetEnabled(scoreMode);
}
