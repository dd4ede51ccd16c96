#pragma once

/// Writes again, every second, what could not be written to the data folder, and tells the player once when writes
/// begin to fail.
void WatchFailedWrites();
