/*
 * Keeps the clocks, which `BeginFrame` moves on once a frame and `TakeFixedStep` then follows in
 * equal steps.
 */
#include "engine/routine/time.h"

#include <algorithm>

namespace engine {
namespace {

double now = 0;
double unscaled = 0;
double real = 0;
double fixedNow = 0;
float delta = 0;
float unscaledDelta = 0;
float scale = 1;
int frame = 0;
bool inFixedStep = false;

}  // namespace

float Time::Now() { return static_cast<float>(now); }
float Time::Delta() { return inFixedStep ? kFixedStep : delta; }
float Time::Unscaled() { return static_cast<float>(unscaled); }
float Time::UnscaledDelta() { return unscaledDelta; }
double Time::Real() { return real; }
int Time::Frame() { return frame; }
float Time::Scale() { return scale; }
void Time::SetScale(float value) { scale = std::max(value, 0.0f); }

void Time::BeginFrame(float realSeconds, bool frozen) {
  // Stops every clock, though the frame count still rises.
  if (frozen) realSeconds = 0;
  unscaledDelta = std::min(realSeconds, kLongestFrame);
  delta = unscaledDelta * scale;
  real += realSeconds;
  unscaled += unscaledDelta;
  now += delta;
  ++frame;
}

bool Time::TakeFixedStep() {
  // From zero, a game time of 0.05 gives two steps, and the rest of 0.01 carries over. The call
  // that returns false also gives `Delta` back the frame's length, so callers loop until then.
  inFixedStep = fixedNow + kFixedStep <= now;
  if (inFixedStep) fixedNow += kFixedStep;
  return inFixedStep;
}

}  // namespace engine
