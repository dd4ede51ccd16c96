/*
 * Turns the physics contacts of blocks and bottles into game events: dust, sounds, the release of
 * other targets and breaking. The handlers keep flags for what may happen once, and pass the
 * outcome to the block's breakCtrl or to bottleCtrl. PhysicPlayDropBreakHandler works in stages:
 * the OPEN_ALL_RIGIBODY message arms it, OnFrame measures how far the block has moved, and a later
 * contact decides. The boom handler builds on the rolling one and needs no such arming.
 */
#include "game/targets/physics/collision_handlers.h"

#include "engine/message/bus.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registration.h"
#include "game/core/sound/sound_manager.h"
#include "game/targets/breakable/debris.h"
#include "game/targets/model/target_data.h"
#include "game/targets/model/target_object.h"
#include "game/targets/physics/physic_play_break_ctrl.h"
#include "game/ui/kit/kit_utils.h"

using Debris::IsOnLayer;
using engine::Contact;
using Qel::Sound::SoundManager;

namespace {

constexpr std::string_view kRollSound = "ph_rockRoll";

// A contact with no body on the other side counts as one with something at rest.
float OtherSpeed(const Contact& contact) { return contact.otherBody ? contact.otherBody->Speed() : 0; }

}  // namespace

ENGINE_REGISTER(BlockContactHandler);
ENGINE_REGISTER(PhysicPlayCollusionHandler);
ENGINE_REGISTER(PhysicPlayDropBreakHandler);
ENGINE_REGISTER(PhysicPlayRollCollusionHandler);
ENGINE_REGISTER(PhysicPlayBoomCollusionHandler);
ENGINE_REGISTER(PhysicPlayBottleCollusionHandler);

// The handler has to sit on the same object as the RigidBody.
float BlockContactHandler::Speed() const { return Get<engine::RigidBody>()->Speed(); }

void PhysicPlayCollusionHandler::OnContactBegin(const Contact& contact) {
  if (mCollision || IsOnLayer(*contact.other, "Fragment")) return;
  if (IsOnLayer(*contact.other, "Ground") && Speed() > dropGroundSpeed) {
    mCollision = true;
    // Two or more contact points are taken as a flat landing and give the large dust and sound; a
    // single point gives the small ones.
    const bool flat = contact.points.size() >= 2;
    ludra::Utils::PlayEffectWithName(flat ? "Prefabs/Effect/fx_DustFog" : "Prefabs/Effect/fx_DustFog_small",
                                     contact.points.front().point, 0);
    SoundManager::Instance().Play(flat ? "ph_rock_fall_down" : "ph_rock_fall_down_small");
  }
  // The speed is tested first, so a slow contact does not use up the single release. A landing
  // that has just raised dust gets here too: with the default limits, a speed of 2.5 passes both 2
  // and 0.3.
  if (Speed() <= openRigiSpeed || std::exchange(mSendOpenRigi, true)) return;
  if (!breakCtrl->targetObj->m_shape->openRigiBody.empty()) breakCtrl->ReleaseOthers();
}

void PhysicPlayDropBreakHandler::OnCreate() {
  engine::Bus::ListenPermanently("OPEN_ALL_RIGIBODY", this,
                                 [this](const std::vector<int>& ids) { OnOpenRigibody(ids); });
}

void PhysicPlayDropBreakHandler::OnOpenRigibody(const std::vector<int>& ids) {
  if (!breakCtrl->IsWhole() || !breakCtrl->IsNamedIn(ids)) return;
  IsCheckCollision = true;
  // The fall is measured from where the block is when the message wakes it.
  mOriginPos = engine::Vec2(Object().Position());
}

void PhysicPlayDropBreakHandler::OnFrame() {
  if (!IsCheckCollision || breakCtrl->fallOffHeight <= 0) return;
  // Distance counts in any direction of x and y, so sideways travel adds to it. With a
  // fallOffHeight of 2, a move from (0, 5) to (0, 2.9) sets the flag, which stays set even if the
  // block comes back.
  mFallDone |= glm::distance(mOriginPos, engine::Vec2(Object().Position())) > breakCtrl->fallOffHeight;
}

void PhysicPlayDropBreakHandler::OnContactBegin(const Contact& contact) {
  if (!IsCheckCollision || IsOnLayer(*contact.other, "Fragment")) return;
  if (mFallDone || IsHardEnough(contact)) breakCtrl->DeathTarget(contact.points.front().normal);
}

bool PhysicPlayDropBreakHandler::IsHardEnough(const Contact& contact) const {
  // A block that merely settles where it stood gains a fixed step's worth of falling speed.
  constexpr float kLeastLandingSpeed = 0.5f;
  // Blocks that carry this handler do not break each other by impact; such a contact breaks the
  // block only once mFallDone is set.
  if (contact.other->Get<PhysicPlayDropBreakHandler>()) return false;
  if (IsOnLayer(*contact.other, "Ground") || IsOnLayer(*contact.other, "Wall"))
    return breakCtrl->isGroundBreak && Speed() > kLeastLandingSpeed;
  // Here the other body does the pounding, so its mass and speed decide. A mass of exactly 1 is
  // too light, and a poundSpeed of 0 turns this case off.
  return breakCtrl->poundSpeed > 0 && contact.otherBody && contact.otherBody->mass > 1 &&
         OtherSpeed(contact) > breakCtrl->poundSpeed;
}

void PhysicPlayRollCollusionHandler::OnContactBegin(const Contact& contact) {
  if (breakCtrl->rollSoundTime > 0 && !std::exchange(hasRolled, true)) Start(Rumble());
}

engine::Routine PhysicPlayRollCollusionHandler::Rumble() {
  rumbling = true;
  SoundManager::Instance().Play(kRollSound, Qel::Sound::MuteType::SoundEff, true);
  co_await engine::Seconds(breakCtrl->rollSoundTime);
  OnDisable();
}

void PhysicPlayRollCollusionHandler::OnDisable() {
  // Reached both when the time is up and when the component is disabled. The flag lets the first
  // of the two stop the sound, and a component that is not rumbling stops nothing.
  if (std::exchange(rumbling, false)) SoundManager::Instance().Stop(kRollSound);
}

void PhysicPlayBoomCollusionHandler::OnContactBegin(const Contact& contact) {
  if (!breakCtrl->IsWhole()) return;
  // Runs ahead of the filters below, so a contact that cannot break the block may still start the
  // rumble.
  PhysicPlayRollCollusionHandler::OnContactBegin(contact);
  const auto other = contact.other->Get<BlockContactHandler>();
  if (breakCtrl->poundSpeed <= 0 || IsOnLayer(*contact.other, "Fragment") || (other && other->breakCtrl->isInsulator))
    return;
  // Either side may be the fast one: with a poundSpeed of 4, a resting block hit at 5 breaks, and
  // so does a block that runs into a resting body at 5. Exactly 4 is not enough.
  if (std::max(Speed(), OtherSpeed(contact)) > breakCtrl->poundSpeed)
    breakCtrl->DeathTarget(contact.points.front().normal);
}

void PhysicPlayBottleCollusionHandler::OnContactBegin(const Contact& contact) {
  if (IsOnLayer(*contact.other, "Ground")) bottleCtrl->KilledByDropDown();
}
