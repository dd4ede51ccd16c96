/*
 * Fills in the texts and praise for a shot's result and starts the matching clip, whose length
 * goes back to the caller. Plain scores and misses share one panel, where ShowCommon enables one
 * of two texts; multiplied scores have their own texts. All three results restart clips on the
 * same player.
 */
#include "game/hud/feedback/ui_shoot_result.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/modes/dungeon/dungon_manager.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(UIShootResult);

float UIShootResult::ShowRingNum(int num, int countOfHit, bool isMakeAchievement) {
  // A score of 0 is shown here, unlike in Show; a negative one appears in a dungeon alone.
  if (num < 0 && !DungonManager::Instance().IsDungon) return 0;
  for (const auto& image : {achievement, achievementNew}) Praise(*image, isMakeAchievement ? countOfHit : 0);
  ShowCommon(false);
  txt_Result_Common->text = std::to_string(num);
  return animCtrl->Restart("ShootResult_Show_New");
}

float UIShootResult::showMiss() {
  ShowCommon(true);
  txt_Miss_Result->text = Translated("MISS");
  return animCtrl->Restart("ShootResult_Show");
}

float UIShootResult::Show(int num, int countOfHit, bool isMakeAchievement, float multiple) {
  if (num <= 0) return 0;
  Praise(*multiple_achievement, isMakeAchievement ? countOfHit : 0);
  // `num` already includes the multiplier, so the base is divided out of it: 30 at 1.5 gives 20.
  // The cast drops fractions, so 25 at 1.5 gives 16. `multiple` must not be 0.
  multiple_number->text = std::to_string(static_cast<int>(static_cast<float>(num) / multiple));
  multiple_multiple->text = engine::Format("x{0}", multiple);
  multiple_shootResult->text = std::to_string(num);
  return animCtrl->Restart("ShootResult_Show_Multiple");
}

void UIShootResult::Praise(engine::Image& image, int countOfHit) const {
  image.Object().SetActive(countOfHit != 0);
  if (countOfHit == 0) return;
  // One hit earns the first grade, two the second, and three or more the third, so 5 hits give
  // grade 2.
  const int grade = countOfHit == 1 ? 0 : countOfHit == 2 ? 1 : 2;
  image.sprite = grade == 0 ? great : grade == 1 ? Wonderful : perfect;
  image.SetNativeSize();
  // The word is text over the burst, so that it reads in the player's language.
  static constexpr std::string_view kWords[] = {"Great", "Wonderful", "Perfect"};
  for (int i = 0; i < 3; ++i) {
    // A word that the image lacks is skipped, and the others are hidden, so that an earlier grade
    // does not stay on show.
    if (const auto word = image.Object().Find(kWords[i])) word->SetActive(i == grade);
  }
}

void UIShootResult::ShowCommon(bool isMiss) {
  common->SetActive(true);
  if (combo) combo->SetActive(false);
  txt_Result_Common->SetEnabled(!isMiss);
  txt_Miss_Result->SetEnabled(isMiss);
}
