/*
 * Shows the attributes a weapon falls short in and offers three ways on: back to the pre-level
 * panel, over to the weapons, or into the level through enterEvent. SetAttributeData keeps the
 * level and the start worker, and both are needed again when the popup closes.
 */
#include "game/lobby/entry/needs/level_enter_info_pop.h"

#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/shell/stab_close.h"
#include "game/services/adverts/ad_manager.h"

ENGINE_REGISTER(LeveLEnterInfo_Pop, OnClickClose, OnClickUpgrade, OnClickEnter);

void LeveLEnterInfo_Pop::SetAttributeData(const std::vector<AttributeData>& attributeData, int levelID,
                                          StartWorker loadWoker) {
  mLoadWoker = std::move(loadWoker);
  m_levelID = levelID;
  ShowSlots(attributeData.size(), [&](RecommendedAttribute& slot, size_t i) {
    slot.UpdateShow(attributeData[i].content, attributeData[i].currentValue);
  });
}

void LeveLEnterInfo_Pop::OnFirstFrame() {
  constexpr int kAdviceText = 60009;
  Global::SetCurrLevel(m_levelID);
  updateContent->text = Global::GetLanguage(kAdviceText);
}

void LeveLEnterInfo_Pop::OnClickClose() {
  constexpr float kReopenSeconds = 0.8f;
  // Level and worker are copied into the callback because Dismiss destroys this popup well before
  // the 0.8 seconds are over.
  engine::Tween::Delay(nullptr, kReopenSeconds, [level = m_levelID, worker = mLoadWoker] {
    PreLevelPanel::Open(StageWrapperData::OfLevel(level), worker);
  });
  Dismiss();
}

void LeveLEnterInfo_Pop::OnClickUpgrade() {
  if (StabClose::single) StabClose::single->OnClickWeapon();
  Dismiss();
}

void LeveLEnterInfo_Pop::OnClickEnter() {
  // With IsOpenRollerAD set the level is entered at once; otherwise enterEvent is handed to the
  // interstitial call.
  if (corvane::AdManager::instance->IsOpenRollerAD) return enterEvent();
  corvane::AdManager::instance->TryPlayInterstitialAd(enterEvent, corvane::InterstitialAdType::LEVEL_BEGIN);
}

void LeveLEnterInfo_Pop::Dismiss() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  Object().Destroy();
}
