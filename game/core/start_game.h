#pragma once

/// Loads the boot scene, whose entry object does the rest as frames are run.
void StartGame();
