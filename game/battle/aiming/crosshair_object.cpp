/*
 * Plays the crosshair's animations by status and moves it to another layer during camera
 * animations. Both play methods share `mCurStatus` and ignore a repeated status, so callers may
 * report the same one again and again.
 */
#include "game/battle/aiming/crosshair_object.h"

#include "engine/base/enum_names.h"
#include "engine/message/bus.h"
#include "engine/render/effects/world_sprite.h"
#include "engine/scene/layers.h"
#include "engine/scene/registration.h"
#include "game/core/utils/orrin_anim_utility.h"
#include "game/data/tables/game_predata.h"

using engine::EnumName;

ENGINE_REGISTER(CrosshairObject);

void CrosshairObject::OnCreate() {
  // Kept from the start, so that the end of a camera animation can restore it.
  s_localLayerIndex = Object().Layer();
  list = Object().GetAllInChildren<engine::WorldSprite>();
}

void CrosshairObject::OnFirstFrame() {
  mCurStatus = Bow_Anim::intro;
  // None of the battle's own cameras draws the widgets' layer.
  engine::Bus::ListenPermanently("CameraAnimationStart", this, [this] { SetLayer(engine::LayerNamed("UI")); });
  engine::Bus::ListenPermanently("CameraAnimationEnd", this, [this] { SetLayer(s_localLayerIndex); });
}

void CrosshairObject::PlayAnim(Bow_Anim toStatus) {
  if (!m_anim || toStatus == mCurStatus) return;
  // Other statuses are remembered too, though they start no clip here.
  mCurStatus = toStatus;
  if (toStatus == Bow_Anim::idle || toStatus == Bow_Anim::pull || toStatus == Bow_Anim::shoot) {
    PlayAtWeaponSpeed(toStatus);
  } else if (toStatus == Bow_Anim::hit) {
    Play(toStatus);
  }
}

void CrosshairObject::PlayAnimWithMachinegun(Bow_Anim toStatus, float speed) {
  if (!m_anim || toStatus == mCurStatus) return;
  // Must be read before `mCurStatus` changes, as it asks about the clip of the old status. Idle
  // doesn't cut that clip short, while the other statuses handled below do.
  const bool wasPlaying = m_anim->IsPlaying(EnumName(mCurStatus));
  mCurStatus = toStatus;
  switch (toStatus) {
    case Bow_Anim::idle:
      if (!wasPlaying) Play(toStatus);
      break;
    case Bow_Anim::shoot: OrrinAnimUtility::SetSpeed(m_anim, EnumName(toStatus), speed); [[fallthrough]];
    case Bow_Anim::pull:
    case Bow_Anim::end:
    case Bow_Anim::stand: Play(toStatus); break;
    default: break;
  }
}

void CrosshairObject::Play(Bow_Anim state) { OrrinAnimUtility::SafePlay(m_anim, EnumName(state)); }

void CrosshairObject::PlayAtWeaponSpeed(Bow_Anim state) {
  Play(state);
  OrrinAnimUtility::SetSpeed(m_anim, EnumName(state), GamePredata::Instance().ShootingPreparationSpeed);
}
