#pragma once

/// A curve from a distance to a ratio between two limits. It reaches `maxradio` at `clamp` times the radius.
class IAiming {
 public:
  virtual ~IAiming() = default;
  virtual float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const = 0;
};

/// Stays at the least within the radius, then rises evenly.
class LinearAiming : public IAiming {
 public:
  float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

class InOutCubicAiming : public IAiming {
 public:
  float getRadio(float minradio, float maxradio, float clamp, float radius, float distance) const override;
};

enum class AimParamType { Linear, InOutCubic };

struct AimParamMgr {
  static const IAiming& getParam(AimParamType type);
};
