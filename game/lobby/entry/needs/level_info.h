#pragma once

#include <array>
#include <map>

#include "game/lobby/entry/needs/recommended_attribute.h"

class NewLevelUI_KorvelUI;

/// What a level asks of the player and of the weapon in use.
class LevelUIData {
 public:
  struct Attribute {
    /// The recommended value.
    int currentValue = 0;
    std::string content;
    int type = 0;
    bool isSatisfy = false;
  };

  LevelUIData(int levelID, engine::Ref<NewLevelUI_KorvelUI> showUIClass);

  void UpdateShow() const;

 private:
  engine::Ref<NewLevelUI_KorvelUI> m_showUIClass;
  int m_target_type = 0;
  /// Seconds, in a timed level.
  int m_bulletNumber = 0;
  std::array<int, 3> starScores{};
  std::vector<Attribute> m_attributeData;
};

/// Shows a level's target, its star conditions and its recommended attributes.
class NewLevelUI_KorvelUI : public RecommendedAttributeView {
 public:
  void SetLevelStarConditions(std::string target, std::string oneStar, std::string twoStars, std::string threeStars);
  void SetAttributeData(const std::vector<LevelUIData::Attribute>& attributeData);
  /// The picture of the template at `path`, loaded once for each key.
  engine::Asset<engine::Sprite> GetLoadSprite(const std::string& key, std::string_view path);

 private:
  ENGINE_COMPONENT(NewLevelUI_KorvelUI, commandContent, m_target_contentText, m_target01_contentText,
                   m_target02_contentText, m_target03_contentText, m_attributeValueOK, m_attributeValueNoOK);

  void OnFirstFrame() override;

  engine::Ref<engine::Text> commandContent, m_target_contentText;
  engine::Ref<engine::Text> m_target01_contentText, m_target02_contentText, m_target03_contentText;
  engine::Color m_attributeValueOK = {0, 1, 0}, m_attributeValueNoOK = {1, 0, 0};
  std::map<std::string, engine::Asset<engine::Sprite>> resourcesLoadDictionary;
};
