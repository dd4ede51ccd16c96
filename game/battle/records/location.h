#pragma once

/// The part of a body that was hit.
enum class Location { None, Heart, Lung, Head };
