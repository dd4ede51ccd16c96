/*
 * Turns a mate's table row into a picture and, for skills with an amount, a text on a coloured
 * plate: OnInit chooses them by skill type and Show applies them.
 */
#include "game/progression/mates/mate_skill_info.h"

#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "game/core/types/global_types.h"
#include "game/data/tables/data_manager.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(MateSkillInfo);

void MateSkillInfo::OnInit(int mateId) {
  constexpr float kShareWidth = 65, kTimesWidth = 95;
  using enum GlobalTypes::MateSkillType;
  // The id must have a row; MateSkillContrl passes ids taken from the same table.
  const corvane::GameMateDefine& mate = *Tables().GetGameMateByID(mateId);
  // A skillResult of 0.25 becomes 25 for the percent texts, while the times text uses the raw
  // number.
  const float percent = mate.skillResult * 100;
  switch (GlobalTypes::MateSkillType{mate.mateSkillType}) {
    case UnlockCrownPlay: return Show(icon_crown);
    case AddGoldsOutput: return Show(icon_gold, engine::Format("+{0}%", percent), bgText_green, kShareWidth);
    case AddWindResistance: return Show(icon_Awakewind, engine::Format("-{0}%", percent), bgText_blue, kShareWidth);
    case AddShootTimes:
      return Show(icon_times, engine::Format(Translated("Times+{0}"), mate.skillResult), bgText_green, kTimesWidth);
    case RemoveWindNextRound: return Show(icon_disableWind);
  }
  // A type outside the cases keeps the picture the entry already has and shows no text.
  Show(icon->sprite);
}

void MateSkillInfo::Show(SpriteAsset picture, std::string text, SpriteAsset plate, float plateWidth) {
  constexpr float kPlateHeight = 31.5f;
  icon->sprite = std::move(picture);
  icon->SetNativeSize();
  // The text is tested here and below before it is moved into the label.
  bgText->Object().SetActive(!text.empty());
  bgText->sprite = std::move(plate);
  bgText->Transform().SetSize({plateWidth, kPlateHeight});
  textInfo->Object().SetActive(!text.empty());
  textInfo->text = std::move(text);
}
