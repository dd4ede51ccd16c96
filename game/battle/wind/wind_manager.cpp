/*
 * Draws a wind as a force in the shooter's frame and works out how much of it the player resists.
 * The force is stored in full, and the getters that include the buff reduce it on reading.
 * OnOpenOrCloseWind can therefore take the wind away by setting windResistance to 1, while
 * originBuff keeps the earned share to give back.
 */
#include "game/battle/wind/wind_manager.h"

#include "engine/scene/component.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"

namespace {

float ResistanceFromMate() {
  const auto* mate = UIManager::GetGameMateBySkillType(GlobalTypes::MateSkillType::AddWindResistance);
  return mate ? mate->skillResult : 0;
}

float ResistanceFromTalent() {
  constexpr int kWindTalent = 1;
  if (!corvane::ContrastTest::AddDungeonExpedition()) return 0;
  const corvane::TalentDefine* talent = Tables().GetTalentByID(kWindTalent);
  const int level = corvane::Player::Instance().GetTalentSkills(kWindTalent);
  // An increaseParam of 5 at level 2 gives 0.1, a tenth of the wind.
  return talent && level >= 1 ? static_cast<float>(talent->increaseParam * level) * 0.01f : 0;
}

}  // namespace

void WindManager::Clear() {
  Calm();
  scriptRandom.Clear();
}

void WindManager::CalcWind(const RoundFactorGCfg& round_factor) {
  constexpr float kForcePerPower = 0.005f;
  constexpr float kSteepestDegrees = 30;
  Calm();
  // Such a row leaves a calm: nothing is drawn, no sound plays and the resistance stays as it was.
  if (round_factor.MaxWindPower <= 0) return;
  const float power = std::floor(scriptRandom.GetRange(static_cast<float>(round_factor.MinWindPower),
                                                       static_cast<float>(round_factor.MaxWindPower)));
  float degrees = scriptRandom.GetRange(-kSteepestDegrees, kSteepestDegrees);
  // The wind stays within 30 degrees of level, and half the draws turn it to the left: 20 degrees
  // becomes 200.
  if (scriptRandom.GetValue() < 0.5f) degrees += 180;
  const float angle = glm::radians(degrees);
  // A power of 100 gives a force of 0.5, which the player is shown as 10.
  m_activatedWindForce = power * kForcePerPower * engine::Vec3(std::cos(angle), std::sin(angle), 0);
  UpdateWind();
  handleWindSound();
}

// Sets both shares, so it also ends a removal made by OnOpenOrCloseWind.
void WindManager::UpdateWind() { originBuff = windResistance = ResistanceFromMate() + ResistanceFromTalent(); }

engine::Vec3 WindManager::WindWithRotation(const engine::SceneObject& frame) const {
  return frame.DirectionToWorld(realWindWithBuff());
}

WindManager::WindPower WindManager::getWindPower(engine::Vec3 wind) {
  constexpr float kStrongWind = 1.5f;
  const float squared = glm::dot(wind, wind);
  if (squared <= 0) return WindPower::None;
  return squared < kStrongWind * kStrongWind ? WindPower::Weak : WindPower::Strong;
}

void WindManager::handleWindSound() { Qel::Sound::SoundManager::Instance().Play("UI_WIND_CHANGE"); }
