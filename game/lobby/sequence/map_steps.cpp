/*
 * Carries out the lobby's map steps, which differ mainly in when they let the sequence go on. Some
 * wait for a delay bound to a scene object, some start their clips or panel and end at once, and
 * the dialog step returns without ending itself. A step that ends at once may still be animating
 * while the next one plays.
 */
#include "game/lobby/sequence/map_steps.h"

#include "engine/animation/clip_player.h"
#include "engine/tween/tween.h"
#include "engine/widget/rect_transform.h"
#include "game/core/global.h"
#include "game/data/save/player.h"
#include "game/lobby/entry/level_introduce_panel.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/map_page1.h"
#include "game/lobby/shell/level_start.h"
#include "game/ui/framework/ludra_utils.h"

namespace {

// The second clip starts after the length that Play() returns plus the pause: a first clip of 1 s
// puts the second at 1.2 s.
void PlayInTurn(const engine::Ref<engine::ClipPlayer>& player, std::string_view first, std::string_view second) {
  constexpr float kPause = 0.2f;
  engine::Tween::Delay(nullptr, player->Play(first) + kPause, [=] { player->Play(second); }).On(&player->Object());
}

}  // namespace

void MainMapLocation::OnPlay() {
  constexpr float kRestSeconds = 0.5f;
  s_scroller->setContentAnchoredPosition({0, s_y});
  Ludra::Utils::Delayed({this, [this] { EndCallBack(); }}, kRestSeconds, &s_scroller->Object());
}

void RewardStarAndCrown_Anim::OnPlay() {
  ChallengeItem::unrevealedLevel = 0;
  // An index past the page's cells skips the clips, but the step must still end or the sequence
  // would stall.
  if (m_Index < std::ssize(m_Page->ItemObj)) {
    PlayInTurn(m_Page->ItemObj[m_Index]->go_Common->Get<engine::ClipPlayer>(), "MapItemCrownAni", "MapItemStarAni");
  }
  EndCallBack();
}

void LevelOpenClose_Anim::OnPlay() {
  m_Anim->SetActive(m_IsOpen);
  // A missing clip counts as 0 seconds, so the step still ends through the same delayed call.
  const float seconds = m_LevelAnim->Has(m_AnimName) ? m_LevelAnim->Play(m_AnimName) : 0;
  Ludra::Utils::Delayed({this, [this] { EndCallBack(); }}, seconds, &m_LevelAnim->Object());
}

void CircleLocation_Anim::OnPlay() {
  m_CurLevelSign->SetAnchoredPosition(m_CurrPos);
  PlayInTurn(m_CurLevelSign->Get<engine::ClipPlayer>(), "CurLevelSignShow", "CurLevelSignJump");
  EndCallBack();
}

void NoviceGuidance_Anim::OnPlay() {
  constexpr int kSpeakerText = 100, kSpeechText = 101;
  m_firstAnimal->ShowDialog(Global::GetLanguage(kSpeakerText), Global::GetLanguage(kSpeechText));
  m_firstAnimal->Object().SetActive(true);
  corvane::Player::Instance().SetGuid(Global::GuidType::AnimalFirst, false);
}

void MainMapItemShow::OnPlay() {
  // A panel that fails must not leave the lobby behind its mask.
  engine::Guarded(this, [this] { LevelStart::OpenPanel(m_CurrLevel); });
  EndCallBack();
}

void FirstOpenReward_Anim::OnPlay() {
  animation->Play("ActivityProgressBG_Anim");
  MainMapBase_FixedDelay::OnPlay();
}
