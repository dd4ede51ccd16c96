/*
 * Checks the figures of an effect report: frame times, texture memory and the line of text it is
 * written as. Extremes are collected in seconds while the frame list is in milliseconds, and the
 * summary brings both to hundredths of a second.
 */
#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/devtools/profiler/effect_report.h"

namespace {

TEST(EffectReport, KeepsTheExtremesInHundredthsAndAveragesTheSlowestFrames) {
  EffectReport report;
  for (float frame : {0.016f, 0.050f}) {
    report.minRenderTime = std::min(report.minRenderTime, frame);
    report.maxRenderTime = std::max(report.maxRenderTime, frame);
  }
  // The extremes are scaled by 100, from 0.016 to 1.6. With fewer than 60 frames all of them
  // count: (16 + 50) / 2 = 33 ms, which is 3.3.
  report.SummariseFrames({16, 50}, 60);
  EXPECT_FLOAT_EQ(report.minRenderTime, 1.6f);
  EXPECT_FLOAT_EQ(report.maxRenderTime, 5.0f);
  EXPECT_FLOAT_EQ(report.topFramesAvgRenderTime, 3.3f);

  EffectReport many;
  std::vector<float> frames(100, 10);
  // As 3 and 100 share no factor, the 60 steps hit 60 different places and scatter the slow
  // frames. Averaging all 100 would give 22 ms, or 2.2, instead of 3.0.
  for (int i = 0; i < 60; ++i) frames[i * 3 % 100] = 30;
  many.SummariseFrames(frames, 60);
  EXPECT_FLOAT_EQ(many.topFramesAvgRenderTime, 3.0f) << "only the 60 slowest count";
}

std::shared_ptr<engine::Material> Showing(std::shared_ptr<engine::Texture> texture) {
  auto material = engine::Material::Create("Sprite");
  material->SetTexture(engine::Material::kMainTexture, texture);
  return material;
}

std::shared_ptr<engine::Texture> Named(std::string name, int width, int height) {
  auto texture = engine::Texture::FromPixels(width, height);
  texture->name = std::move(name);
  return texture;
}

TEST(EffectReport, CountsEachTextureNameOnceInWholeKilobytes) {
  EffectReport report;
  const auto smoke = Named("smoke", 32, 32);
  // The second smoke is larger but shares its name, so the first one's size stands. The material
  // without a texture is passed over.
  const auto infos = report.GetTextureMemAndCount(
      {Showing(smoke), Showing(Named("smoke", 256, 256)), Showing(Named("spark", 16, 16)), Showing(nullptr)});
  EXPECT_EQ(report.texMemCount, 2);
  EXPECT_EQ(infos.at("smoke").width, 32);
  // The bytes are added up before the one division, which drops the fraction; rounding each
  // texture by itself could lose more.
  EXPECT_EQ(report.texMemBytes, engine::Format("{0}kb", (smoke->MemoryBytes() + infos.at("spark").bytes) / 1024));

  EffectReport tiny;
  tiny.GetTextureMemAndCount({Showing(Named("dot", 8, 8))});
  EXPECT_EQ(tiny.texMemBytes, "0kb");
}

TEST(EffectReport, WritesItsPairsOnOneLine) {
  EffectReport report{.effectName = "Smoke", .loadTime = 1.5f, .texMemBytes = "3kb", .texMemCount = 1};
  EXPECT_THAT(report.ToString(), testing::StartsWith("effectName:Smoke fpsNum:60 loadTime:1.5 createTime:0 "));
  EXPECT_THAT(report.ToString(), testing::EndsWith(" texMemBytes:3kb texMemCount:1\n"));
}

}  // namespace
