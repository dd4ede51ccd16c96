/*
 * Reduces the raw measurements of one effect to the figures of its report and turns the report
 * into a line of text. Texture figures come from the materials; frame figures come from
 * minRenderTime and maxRenderTime, filled in seconds beforehand, and from a list of frame times in
 * milliseconds. Clear ends the work by destroying the copies.
 */
#include "game/devtools/profiler/effect_report.h"

#include <algorithm>
#include <numeric>

#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

std::map<std::string, TexInfo> EffectReport::GetTextureMemAndCount(
    const std::vector<std::shared_ptr<engine::Material>>& materials) {
  std::map<std::string, TexInfo> textures;
  int64_t total = 0;
  for (const auto& material : materials) {
    const auto texture = material->GetTexture();
    // Textures are told apart by name, so one shared by three materials is counted and weighed
    // once.
    if (!texture || textures.contains(texture->name)) continue;
    const TexInfo info{texture->name, texture->Width(), texture->Height(), texture->MemoryBytes()};
    textures.emplace(info.name, info);
    total += info.bytes;
  }
  texMemCount = static_cast<int>(textures.size());
  // Integer division rounds down: 2560 bytes give "2kb".
  texMemBytes = engine::Format("{0}kb", total / 1024);
  return textures;
}

void EffectReport::Clear() {
  for (const auto& effect : mFxList) {
    if (effect) effect->DestroyNow();
  }
  mFxList.clear();
  analyzeDone = true;
}

// The extremes are scaled in place, so this must run once per measurement. An extreme of 0.02 s
// becomes 2 hundredths; frames of 10, 30 and 20 ms with topFrames 2 average 25 ms, stored as 2.5.
void EffectReport::SummariseFrames(std::vector<float> frameMilliseconds, int topFrames) {
  constexpr float kHundredthsPerSecond = 100, kMillisecondsPerHundredth = 10;
  minRenderTime *= kHundredthsPerSecond;
  maxRenderTime *= kHundredthsPerSecond;
  std::ranges::sort(frameMilliseconds, std::greater());
  const size_t count = std::min<size_t>(topFrames, frameMilliseconds.size());
  if (count == 0) return;
  const float sum = std::accumulate(frameMilliseconds.begin(), frameMilliseconds.begin() + count, 0.0f);
  topFramesAvgRenderTime = sum / static_cast<float>(count) / kMillisecondsPerHundredth;
}

std::string EffectReport::ToString() const {
  return engine::Format(
      "effectName:{0} fpsNum:{1} loadTime:{2} createTime:{3} minRenderTime:{4} maxRenderTime:{5} "
      "topFramesAvgRenderTime:{6} maxRenderOccurTime:{7} activeRenderCount:{8} totalPsCount:{9} materialCount:{10} "
      "maxParticleCount:{11} texMemBytes:{12} texMemCount:{13}\n",
      effectName, fpsNum, loadTime, createTime, minRenderTime, maxRenderTime, topFramesAvgRenderTime,
      maxRenderOccurTime, activeRenderCount, totalPsCount, materialCount, maxParticleCount, texMemBytes, texMemCount);
}
