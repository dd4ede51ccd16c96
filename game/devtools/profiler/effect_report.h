#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

/// One texture that an effect's materials show.
struct TexInfo {
  std::string name;
  int width = 0;
  int height = 0;
  int64_t bytes = 0;
};

/// What the profiler measured of one effect. Frame times are in hundredths of a second, load and creation times in
/// milliseconds.
struct EffectReport {
  bool analyzeDone = false;
  std::string effectName;
  int fpsNum = 60;
  float loadTime = 0;
  float createTime = 0;
  float minRenderTime = std::numeric_limits<float>::max();
  float maxRenderTime = std::numeric_limits<float>::lowest();
  float topFramesAvgRenderTime = 0;
  float maxRenderOccurTime = 0;
  int activeRenderCount = 0;
  int totalPsCount = 0;
  int materialCount = 0;
  int maxParticleCount = 0;
  std::string texMemBytes;
  int texMemCount = 0;
  std::vector<engine::Ref<engine::SceneObject>> mFxList;

  /// The first texture of each name wins. Also fills `texMemBytes` ("12kb") and `texMemCount`.
  std::map<std::string, TexInfo> GetTextureMemAndCount(const std::vector<std::shared_ptr<engine::Material>>& materials);
  /// Destroys the instances at once.
  void Clear();
  /// Takes the frame times of a measurement, in seconds, and keeps their extremes and the mean of the slowest.
  void SummariseFrames(std::vector<float> frameMilliseconds, int topFrames);
  /// "effectName:Smoke fpsNum:60 ..." on one line.
  std::string ToString() const;
};
