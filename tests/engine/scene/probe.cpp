/*
 * Registers both probe components, the first with two of its methods.
 */
#include "tests/engine/scene/probe.h"

#include "engine/scene/registration.h"

ENGINE_REGISTER(Probe, Add, Note);
ENGINE_REGISTER(LoudProbe);
