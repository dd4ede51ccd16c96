#pragma once

namespace playtest {

/// Completes a booted game's tables to two chapters and their hunts, so that the lobby can be tried whatever levels
/// have been written. Each missing level is a copy of the first.
void AddStandInLevels();

}  // namespace playtest
