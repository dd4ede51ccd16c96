/*
 * Swaps a whole target for flying chunks. OnFirstFrame settles the sound source and shows the
 * hiding objects, so a subclass that overrides it must still call it; BreakApart makes the swap
 * when the subclass asks for it.
 */
#include "game/targets/breakable/chunked_target.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/targets/breakable/debris.h"

ENGINE_REGISTER(ChunkedTarget);

void ChunkedTarget::OnFirstFrame() {
  if (!mAudioSource) mAudioSource = Get<engine::SoundSource>();
  Debris::VaryPitch(mAudioSource);
  Debris::SetActive(HidingObjs, true);
}

void ChunkedTarget::BreakApart(engine::Quat facing) {
  Debris::SetActive(HidingObjs, false);
  Debris::ShowWhole(Object(), false);
  Debris::Play(mAudioSource);
  if (FX) {
    FX->SetActive(true);
    engine::Particles::PlayAll(*FX);
  }
  for (const auto& chunk : Chunks) {
    // Set before Throw, which scales the chunk's spin by this limit.
    chunk->GetOrAdd<engine::RigidBody>()->maxAngularSpeed = ChunksRotation;
    // At a force of 200, a chunk gets 200 ahead, 40 to 100 up and at most 100 sideways.
    Debris::Throw(*chunk, ExplosionForce * Debris::ThrowDirection(facing, Debris::kLowSpread));
  }
}
