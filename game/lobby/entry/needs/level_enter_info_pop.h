#pragma once

#include "game/lobby/entry/needs/recommended_attribute.h"
#include "game/lobby/entry/stage_wrapper_data.h"

/// Warns that the weapon falls short of a level's needs.
class LeveLEnterInfo_Pop : public RecommendedAttributeView {
 public:
  struct AttributeData {
    /// May have colour tags.
    std::string currentValue;
    std::string content;
  };

  /// `loadWoker` goes back to the pre-level panel when this popup is closed.
  void SetAttributeData(const std::vector<AttributeData>& attributeData, int levelID, StartWorker loadWoker);

  void OnClickClose();
  void OnClickUpgrade();
  void OnClickEnter();

  /// Enters the level all the same.
  engine::Action<> enterEvent;

 private:
  ENGINE_COMPONENT(LeveLEnterInfo_Pop, updateContent);

  void OnFirstFrame() override;
  void Dismiss();

  engine::Ref<engine::Text> updateContent;
  int m_levelID = 0;
  StartWorker mLoadWoker;
};
