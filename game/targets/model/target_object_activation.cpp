/*
 * Brings a target up to date for a turn and runs its control clip and expiry timer. Activate
 * settles visibility first, then either lets a dead target's successor in or starts the monster
 * and the clip of a living one. Pausing acts on three things: the clip's speed, the tween that
 * delays its start, and the expiry timer. When the timer ends, Expire marks the target dead and
 * calls Activate again, so a timed death reaches the successor by the same path.
 */
#include <cmath>

#include "engine/animation/clip_player.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/tables/data_manager.h"
#include "game/targets/model/target_manager.h"
#include "game/targets/model/target_object.h"
#include "game/targets/monsters/enemy_controller.h"

void TargetObject::Activate() {
  // Has to run first because it can change s_isDead: an ExistByRound target leaves it dead and
  // takes the successor branch in this same call.
  UpdateVisibility();
  if (s_isDead) {
    LetSuccessorIn();
  } else {
    StartMonster();
    // A target parked behind a living predecessor does not start its clip yet.
    if (!prevTarObj) StartControlAnimation();
    if (IsFigure() && aniPlayer->IsAnimPause()) aniPlayer->PauseAnimation(animSpeedRatio);
  }
  // IsWait starts out true and Wait sets it again, so idle plays on the first call and once after
  // each wait.
  if (std::exchange(IsWait, false)) PlayAnimation(TargetObjAniState::idle);
  if (!s_isDead) ArmAutoDestroy();
  if (aniPlayer && aniPlayer->IsTimeBomb()) aniPlayer->PauseAnimation(1);
}

void TargetObject::UpdateVisibility() {
  using enum TargetAttribs;
  const TargetAttribs attrib = viewAttribute();
  if (attrib == ExistByRound) {
    SetIsDead(true);
    Show(false);
  } else if (Has(RebornNextRound)) {
    // animFirstPlay stays true while there is no control clip, so such a target gets its life back
    // every turn, even if it is alive.
    if (!(s_isDead || animFirstPlay) || !IsRangeTarget()) return;
    m_life = m_targetData->Life;
    Revive();
  } else if (attrib == DeadAutoDisappear ? static_cast<bool>(targetCtrl)
                                         : attrib == ExistAlways && IsMonsterOrBullet()) {
    if (!s_isDead) Show(true);
  } else if (attrib == DeadAutoDisappear || attrib == ExistAlways) {
    if (IsRangeTarget()) Revive();
  } else if (!isDelayInactiving) {
    // Skipped while isDelayInactiving is set, so that a dead target still on view is not hidden
    // early.
    Show(!s_isDead);
  }
}

void TargetObject::Revive() {
  SetIsDead(false);
  Show(true);
}

void TargetObject::Wait() {
  IsWait = true;
  Revive();
  PlayAnimation(TargetObjAniState::wait);
}

void TargetObject::LetSuccessorIn() {
  if (m_targetData->DieRule == DieRule::kSpawnNext && IsRangeTarget()) {
    CreateChild(m_targetData->ReID, m_objShapeParent);
  } else if (m_targetData->DieRule == DieRule::kShowNext && nextTarObj) {
    // Emptying the link makes the handover happen once, however often the dead target is
    // activated.
    const auto next = std::exchange(nextTarObj, nullptr);
    // Cleared before TakeStage, because Activate and RunDestroyTimer treat a target with a
    // prevTarObj as parked.
    next->prevTarObj = nullptr;
    next->TakeStage();
  }
}

void TargetObject::CreateChild(int id, engine::Ref<engine::SceneObject> parent) {
  const auto* row = Tables().GetTargetDataByID(id);
  // An unknown id creates nothing.
  if (!row) return;
  const auto child =
      mTargetMgr->LoadTree(*row, {.father = FatherObj, .parent = parent, .round = mShootRound, .markable = mMarkable});
  mTargetMgr->PostProcessTargetReborn(*child);
  child->Show(true);
  child->Activate();
}

void TargetObject::StartMonster() {
  if (TcType() != ObstacleType::CSMonster || !EnemyCtrl) return;
  if (mMonsterType == GlobalTypes::MonsterType::Box || mMonsterType == GlobalTypes::MonsterType::Blast) {
    EnemyCtrl->BoxActive();
  } else {
    EnemyCtrl->MonsterActive();
  }
}

std::string TargetObject::ShortClipName(const std::string& fileName) {
  // "bear@run#fast" gives "fast". Without either mark, npos + 1 wraps to 0 and the whole name is
  // kept.
  return fileName.substr(fileName.find_last_of("@#") + 1);
}

std::string TargetObject::getCtrlAnimName() const {
  if (!m_aniEventCtrl) return {};
  if (!m_targetData->CtrlAniFileName.empty()) return ShortClipName(m_targetData->CtrlAniFileName);
  const engine::Playback* fallback = m_aniEventCtrl->Default();
  return fallback ? ShortClipName(fallback->name) : "";
}

float TargetObject::GetAniLenth() const {
  const std::string name = getCtrlAnimName();
  return OrrinAnimUtility::HasClip(m_aniEventCtrl, name) ? m_aniEventCtrl->Length(name) : 0;
}

void TargetObject::StartControlAnimation() {
  constexpr float kShortestDelay = 0.01f;
  const std::string name = getCtrlAnimName();
  if (name.empty()) return;
  const bool isFirst = std::exchange(animFirstPlay, false);
  if (isFirst || Has(TargetAttribs::RebornNextRound)) OrrinAnimUtility::ResetPlay(m_aniEventCtrl, name);
  if (!isFirst) {
    // A start delay that was held goes on from here. Until it ends, animPlayed is false and the
    // speed call below does nothing.
    m_ctrlDelayCall.Resume();
    SetControlSpeed(1);
  } else if (std::abs(m_targetData->CtrlAniStartDelay) < kShortestDelay) {
    AniEventCtrlPlay();
  } else {
    // ResetPlay has just run on this clip, so it is held until the tween calls AniEventCtrlPlay.
    OrrinAnimUtility::SafePause(m_aniEventCtrl);
    m_ctrlDelayCall =
        engine::Tween::Delay(this, m_targetData->CtrlAniStartDelay, [this] { AniEventCtrlPlay(); }).On(m_objShape);
  }
}

void TargetObject::AniEventCtrlPlay() {
  // Set first, since SetControlSpeed returns early without it.
  animPlayed = true;
  SetControlSpeed(1);
}

void TargetObject::SetControlSpeed(float factor) {
  if (!animPlayed) return;
  // A column speed of 2, a ratio of 0.5 and a factor of 1 give speed 1; a factor of 0 freezes the
  // clip.
  OrrinAnimUtility::SetSpeed(m_aniEventCtrl, getCtrlAnimName(), m_targetData->CtrlAniSpeed * animSpeedRatio * factor);
}

void TargetObject::ArmAutoDestroy() {
  if (!targetCtrl || !targetCtrl->autoDestoryOnAnimEnd || targetCtrl->IsTimerRunning()) return;
  // With a delay of 1 s, a clip of 4 s, speed 2 and ratio 1, this is 1 + 4 / 2 = 3 s. Without a
  // clip only the delay counts.
  originalDestroyTime = m_targetData->CtrlAniStartDelay + GetAniLenth() / (m_targetData->CtrlAniSpeed * animSpeedRatio);
  targetCtrl->DestoryDelay(originalDestroyTime, {this, [this] { Expire(); }});
  RunDestroyTimer(true);
}

void TargetObject::RunDestroyTimer(bool running) {
  // A parked target's timer stays stopped even when asked to run.
  if (targetCtrl) targetCtrl->RunTimer(running && !prevTarObj && targetCtrl->IsTimerArmed());
}

void TargetObject::Expire() {
  if (!mTargetMgr) return;
  if (s_isDead) targetCtrl->OnAutoDestory = nullptr;
  SetIsDead(true);
  Activate();
  // Left in its round, it would spawn its successor again at the next turn.
  if (m_targetData->DieRule == DieRule::kSpawnNext) mTargetMgr->RemoveTree(mShootRound, this);
}

void TargetObject::ChangeAnimationSpeed(float ratio) {
  // Stored before the call below, which multiplies by it. The expiry timer is adjusted separately,
  // by ChangeDestoryDelay.
  animSpeedRatio = ratio;
  SetControlSpeed(1);
  if (IsFigure()) aniPlayer->PauseAnimation(ratio);
}

void TargetObject::HoldDelayedStart(bool hold) {
  if (hold) {
    m_ctrlDelayCall.Pause();
  } else {
    m_ctrlDelayCall.Resume();
  }
}

void TargetObject::SetAniPauseOrStart(float factor) {
  SetControlSpeed(factor);
  // The delay and the timer are only held or released, not scaled: a factor of 0.5 halves the
  // clip's speed but lets both run on.
  HoldDelayedStart(factor == 0);
  if (isRealTarget) RunDestroyTimer(factor != 0);
  if (IsFigure() || (aniPlayer && aniPlayer->IsTimeBomb())) aniPlayer->PauseAnimation(animSpeedRatio * factor);
}

void TargetObject::PauseAnimation() {
  // True from the player means that it has dealt with the pause, so the control clip is left
  // alone.
  if (aniPlayer && aniPlayer->PauseAnimation()) return;
  OrrinAnimUtility::SafePause(m_aniEventCtrl);
  HoldDelayedStart(true);
}

void TargetObject::StopAnimation() {
  if (!aniPlayer || !aniPlayer->StopAnimation()) StopClips();
}

void TargetObject::PauseDelayTarget(bool pause) {
  HoldDelayedStart(pause);
  RunDestroyTimer(!pause);
}

void TargetObject::ChangeDestoryDelay() {
  // The start delay is passed separately because ArmAutoDestroy adds it undivided; only the clip's
  // share of the total depends on the ratio.
  if (targetCtrl) targetCtrl->OnSpeedChanged(animSpeedRatio, originalDestroyTime, m_targetData->CtrlAniStartDelay);
}
