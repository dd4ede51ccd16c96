/*
 * Shows one talent with its icon, level and effect text, and keeps one text open at a time through
 * a message that the cells listen to. The level is read from the save on request alone, which lets
 * the talent screen hold the old one back until its highlight ends. InitData has to give the cell
 * its talent before a level can be read.
 */
#include "game/progression/talents/talent_skill_controller.h"

#include "engine/base/format.h"
#include "engine/message/bus.h"
#include "engine/scene/registration.h"
#include "game/core/global.h"
#include "game/data/save/player.h"
#include "game/data/tables/reward_rows.h"

ENGINE_REGISTER(TalentSkillController);

namespace {

std::string Description(const corvane::TalentDefine& talent, int level) {
  constexpr int kWithNextLevelText = 43005;
  const std::string format = Global::GetLanguage(engine::ParseInt(talent.talentInfo).value_or(0));
  // With an increaseParam of 5, level 2 shows 10 and announces 15; at the highest level the
  // announcement is dropped.
  const std::string present = engine::Format(format, talent.increaseParam * level);
  if (level >= talent.maxLevel) return present;
  return engine::Format(Global::GetLanguage(kWithNextLevelText, "{0}\n[Next Level +{1}%]"), present,
                        talent.increaseParam * (level + 1));
}

}  // namespace

void TalentSkillController::OnCreate() {
  btn->clicked.Add(this, [this] { ShowTips(); });
  SetTipsShown(false);
  ShowSelectEffect(false);
  // Kept before the first refresh fades the icon, so that later refreshes start from the
  // template's colour.
  mIconGrayColor = icon->colour;
  engine::Bus::ListenPermanently(kHideTipsMessage, this, [this](int talentId) { HideTips(talentId); });
}

// The listener holds a bare pointer to this cell, so it must not outlive it.
void TalentSkillController::OnDestroy() { engine::Bus::Remove(kHideTipsMessage, this); }

void TalentSkillController::InitData(const corvane::TalentDefine* row) {
  if (!row) return;
  mTalent = row;
  RefreshLevelInfo();
  // Type 1 takes the first sprite; a type outside the list throws.
  icon->sprite = iconSp.at(row->talentType - 1);
  icon->SetNativeSize();
}

void TalentSkillController::RefreshLevelInfo() {
  constexpr float kLockedAlpha = 0.5f;
  level = corvane::Player::Instance().GetTalentSkills(mTalent->ID);
  tips->text = Description(*mTalent, level);
  const bool learnt = level > 0;
  lockIcon->SetActive(!learnt);
  lockBg->SetActive(!learnt);
  LevelBg->SetActive(learnt);
  levelNum->text = learnt ? std::to_string(level) : "";
  icon->colour = mIconGrayColor;
  icon->SetAlpha(learnt ? 1 : kLockedAlpha);
}

void TalentSkillController::ShowTips() {
  if (!mTalent) return;
  SetTipsShown(true);
  // The message carries this cell's own talent, so the others close and this one stays open.
  engine::Bus::Broadcast(kHideTipsMessage, mTalent->ID);
}

void TalentSkillController::HideTips(int exceptTalentId) {
  if (!mTalent || mTalent->ID != exceptTalentId) SetTipsShown(false);
}

void TalentSkillController::SetTipsShown(bool shown) {
  tipsBg->SetActive(shown);
  tips->Object().SetActive(shown);
}
