#pragma once

/// The edge of the screen at which a resting finger keeps turning the aim.
enum class TouchEdge { None, Left, Right };
