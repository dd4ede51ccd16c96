/*
 * Gathers what a level demands and writes it into a view. The LevelUIData constructor reads the
 * level and challenge tables and compares each recommended attribute with the weapon in use;
 * UpdateShow then turns the stored numbers into translated text and passes them to the view. The
 * comparison is made once, so a change of weapon needs a new LevelUIData.
 */
#include "game/lobby/entry/needs/level_info.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/attributes/attribute_sources.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"

namespace {

constexpr int kCommandText = 60006;
constexpr int kBulletLimitText = 60111;
constexpr int kTimeLimitText = 60112;
constexpr int kStarScoreText = 60113;
constexpr int kFirstAttributeText = 43100;
constexpr int kTimedConstraint = 1;

// These attribute types are shown with a percent sign, so 15 reads "15%"; other types show the
// bare number.
bool IsPercentage(int type) {
  constexpr int kTypes[] = {1, 2, 3, 5};
  return std::ranges::count(kTypes, type) > 0;
}

}  // namespace

ENGINE_REGISTER(NewLevelUI_KorvelUI);

LevelUIData::LevelUIData(int levelID, engine::Ref<NewLevelUI_KorvelUI> showUIClass) : m_showUIClass(showUIClass) {
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelID);
  const corvane::ChallengeDataDefine* challenge = Tables().GetChallengeDataByID(levelID);
  // Both tables must know the level, since the pointers are used without further checks below.
  if (!level || !challenge) throw std::out_of_range(engine::Format("There is no level {0}", levelID));
  m_target_type = challenge->ConstraintType;
  m_bulletNumber = challenge->ConstraintValue;
  // The challenge must list at least three conditions, because at() throws on a shorter list.
  for (size_t i = 0; i < starScores.size(); ++i) starScores[i] = challenge->Condition.at(i);

  // The weapon compared is the one in use for the kind this level is fitted to, which may differ
  // from the kind the player used last.
  const int weapon = corvane::Player::Instance().GetWeaponInUse(GlobalTypes::WeaponType{level->fittedWeapon});
  for (size_t i = 0; i < level->AttributeTypeData.size(); ++i) {
    // Types and values are parallel lists matched by index. The cast drops any fraction of the
    // needed value, so 12.9 is both shown and compared as 12.
    const int type = level->AttributeTypeData[i], need = static_cast<int>(level->AttributeValueData.at(i));
    const float have = corvane::WeaponAttributeData::Instance().GetWeaponAttributeValue(weapon, type);
    // The name's text id follows from the type: type 3 gives 43100 + 3 = 43103. An exact match
    // counts as satisfied.
    m_attributeData.push_back({need, Global::GetLanguage(kFirstAttributeText + type), type, have >= need});
  }
}

void LevelUIData::UpdateShow() const {
  const auto text = [](int id, int number) { return engine::Format(Global::GetLanguage(id), number); };
  // The same number is worded as a time limit for constraint type 1 and as a bullet limit for the
  // rest.
  m_showUIClass->SetLevelStarConditions(
      text(m_target_type == kTimedConstraint ? kTimeLimitText : kBulletLimitText, m_bulletNumber),
      text(kStarScoreText, starScores[0]), text(kStarScoreText, starScores[1]), text(kStarScoreText, starScores[2]));
  m_showUIClass->SetAttributeData(m_attributeData);
}

void NewLevelUI_KorvelUI::OnFirstFrame() { commandContent->text = Global::GetLanguage(kCommandText); }

void NewLevelUI_KorvelUI::SetLevelStarConditions(std::string target, std::string oneStar, std::string twoStars,
                                                 std::string threeStars) {
  m_target_contentText->text = std::move(target);
  m_target01_contentText->text = std::move(oneStar);
  m_target02_contentText->text = std::move(twoStars);
  m_target03_contentText->text = std::move(threeStars);
}

void NewLevelUI_KorvelUI::SetAttributeData(const std::vector<LevelUIData::Attribute>& attributeData) {
  ShowSlots(attributeData.size(), [&](RecommendedAttribute& slot, size_t i) {
    const LevelUIData::Attribute& attribute = attributeData[i];
    slot.UpdateShow(attribute.content,
                    engine::Format(IsPercentage(attribute.type) ? "{0}%" : "{0}", attribute.currentValue));
    slot.SetColor(attribute.isSatisfy ? m_attributeValueOK : m_attributeValueNoOK);
  });
}

engine::Asset<engine::Sprite> NewLevelUI_KorvelUI::GetLoadSprite(const std::string& key, std::string_view path) {
  // The key alone decides a hit, so a second path under a known key returns the first picture. On
  // a miss the template is spawned just to read its sprite and is destroyed at once.
  if (!resourcesLoadDictionary.contains(key)) {
    const auto picture = engine::Spawn(path);
    resourcesLoadDictionary[key] = picture->Get<engine::Image>()->sprite;
    picture->DestroyNow();
  }
  return resourcesLoadDictionary[key];
}
