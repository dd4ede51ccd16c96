#pragma once

/// Where the player is in a shot: unable to start one, ready, raising the weapon, aiming it, or having let go.
enum class Shoot_Status { Disable, Idle, Drawing, Aiming, Loosing };

/// How far the zoom into the aim has come.
enum class Aiming_Status { None, Aim_Start, Aim_ZoomIn, Aim_End };

/// The states of a draw. They are also the names of the crosshair's clips.
enum class Bow_Anim { idle, pull, shoot, shake, intro, hit, end, stand, fastShoot };
