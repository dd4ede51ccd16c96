#pragma once

/// The moments at which a weapon makes a sound; each is a column of the `GunAudioType` table.
enum class AudioType { Fire, Reload1, Reload2, Shell, Fill1, Fill2, Ready, Relax, switchover, Show1, Show2 };

namespace corvane {

/// What a weapon is asked to do: the value of its state machines' parameter "State".
enum class State { None, Aim, Relax, Fire, Reload, Fill };

/// What a weapon is seen doing. A reload readies the next round; a fill replenishes the magazine.
enum class AnimatorState { None, PickUp, Idle, Ready, Show, Aim, Fire, Reload, FillStart, Fill, FillEnd, Relax };

/// What a state machine reports to its weapon.
enum class AnimationEventType {
  OnIdleEnter,
  OnIdleStay,
  OnIdleExit,
  OnReadyEnter,
  OnReadyStay,
  OnReadyExit,
  OnAimEnter,
  OnAimStay,
  OnAimExit,
  OnRelaxEnter,
  OnRelaxStay,
  OnRelaxExit,
  OnFireEnter,
  OnFireStay,
  OnFireExit,
  OnReloadEnter,
  OnReloadStay,
  OnReloadExit,
  OnFillEnter,
  OnFillStay,
  OnFillExit,
  OnFillOneUnit,
  OnShowBullet,
  OnPickUpEnter,
  OnPickUpStay,
  OnPickUpExit
};

enum class ListenType { OnEnter, OnStay, OnExit };

}  // namespace corvane
