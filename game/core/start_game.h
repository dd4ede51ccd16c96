#pragma once

#include "engine/platform/device.h"

/// Who the game is: the program and the harness that plays it both say so first.
const engine::AppIdentity& GameIdentity();

/// Loads the boot scene, whose entry object does the rest as frames are run.
void StartGame();
