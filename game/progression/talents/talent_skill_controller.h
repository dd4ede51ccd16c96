#pragma once

#include "engine/render/sprite.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

namespace corvane {
struct TalentDefine;
}

/// One talent's cell on the talent screen.
class TalentSkillController : public engine::Component {
 public:
  /// Carries the talent whose text stays, or 0.
  static constexpr std::string_view kHideTipsMessage = "HIDE_TALENT_TIPS";

  void InitData(const corvane::TalentDefine* row);
  void RefreshLevelInfo();
  void ShowTips();
  void HideTips(int exceptTalentId);
  bool IsSelect() const { return selectEffect->IsActive(); }
  void ShowSelectEffect(bool shown) { selectEffect->SetActive(shown); }
  const corvane::TalentDefine* GetTalentData() const { return mTalent; }

  engine::Ref<engine::Text> tips;
  engine::Ref<engine::Image> icon;
  /// As last read, so it lags behind the save while a draw is shown.
  int level = 0;

 private:
  ENGINE_COMPONENT(TalentSkillController, lockBg, LevelBg, btn, tipsBg, tips, selectEffect, lockIcon, levelNum, iconSp,
                   icon);

  void OnCreate() override;
  void OnDestroy() override;
  void SetTipsShown(bool shown);

  engine::Ref<engine::SceneObject> lockBg, LevelBg, tipsBg, selectEffect, lockIcon;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> levelNum;
  /// By talent type, from 1.
  std::vector<engine::Asset<engine::Sprite>> iconSp;
  const corvane::TalentDefine* mTalent = nullptr;
  engine::Color mIconGrayColor;
};
