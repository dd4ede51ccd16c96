#include "game/targets/breakable/chunked_target.h"

#include "engine/audio/sound_source.h"
#include "engine/render/effects/particles.h"
#include "engine/scene/registration.h"
#include "game/targets/breakable/debris.h"

ENGINE_REGISTER(ChunkedTarget);

void ChunkedTarget::OnFirstFrame() {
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
  for (const auto& chunk : Chunks)
    Debris::Throw(*chunk, ExplosionForce * Debris::ThrowDirection(facing, Debris::kLowSpread));
}
