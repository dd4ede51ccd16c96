#pragma once

#include "engine/asset/fields.h"
#include "engine/scene/component.h"
#include "game/data/save/day_tool.h"
#include "game/services/adverts/timed_ad_request.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CurrencyAniCtrl;

/// Gives dollars for nothing, and four times as many for an advert. Each side then waits, and has a daily limit.
class AdGetGoldPanel : public engine::Component {
 public:
  /// The first two are the names of messages, which say that the side's wait is over.
  enum class TimerEventType { FreeGold, AdGold, AutoScaleSet };

  /// One side of the panel.
  struct ChildData {
    void SetLoadActive(bool active) const;
    void SetTipActive(bool active) const;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText, tipText;
    engine::Ref<engine::SceneObject> image, loading;
    /// Covers the button while the side waits.
    engine::Ref<engine::SceneObject> tip;

    ENGINE_RECORD(button, buttonText, tipText, image, loading, tip)
  };

  static constexpr int ADMultiple = 4;

  /// The balance, in thousands from 1001 on.
  static std::string GoldNumShow();
  void OnClickFree();
  void OnClickBtn();
  void Close();

  /// The opener sets it before the first frame.
  int goldBaseNumber = 0;

 private:
  ENGINE_COMPONENT(AdGetGoldPanel, m_goldNumber, childFree, childAD, m_aniCtrl01, m_aniCtrl02);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override { s_adCoro.Cancel(); }
  void ADSuccessEvent();
  static void GetGold(int goldNumber, Tool::DayKey key, const ChildData& side, CurrencyAniCtrl& award);

  engine::Ref<engine::Text> m_goldNumber;
  ChildData childFree, childAD;
  engine::Ref<CurrencyAniCtrl> m_aniCtrl01, m_aniCtrl02;
  corvane::TimedAdRequest s_adCoro;
};

/// Counts down on the cover of one side of the gold panel, and takes the cover away at the end.
class GoldOpenTimeController : public engine::Component {
 private:
  ENGINE_COMPONENT(GoldOpenTimeController, timerType, eventType, expiredTime);

  void OnEnable() override { Start(daojishi()); }
  int SecondsToWait();
  engine::Routine daojishi();

  Tool::DayKey timerType = Tool::DayKey::GetGoldFree;
  AdGetGoldPanel::TimerEventType eventType = AdGetGoldPanel::TimerEventType::FreeGold;
  engine::Ref<engine::Text> expiredTime;
  /// The wait ends at midnight, which brings new daily limits.
  bool s_needReset = true;
};
