#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/asset/resources.h"
#include "engine/platform/folders.h"
#include "engine/platform/window.h"
#include "engine/render/sprite_page.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Color ColourAt(const Sprite& sprite, Vec2 fraction) {
  std::shared_ptr<Texture> texture = sprite.GetTexture();
  if (const auto page = std::dynamic_pointer_cast<SpritePage>(texture)) texture = page->Decode();
  const glm::ivec2 pixel = sprite.UvAt(fraction) * texture->Size();
  return texture->PixelAt(pixel.x, pixel.y);
}

TEST(Sprite, ADrawingIsPackedUprightWithItsSizeAndBorders) {
  const auto panel = Resources::Require<Sprite>("PANEL");
  EXPECT_EQ(panel->size, Vec2(96, 104));
  EXPECT_EQ(panel->border, Vec4(40, 48, 40, 40));
  EXPECT_EQ(ColourAt(*panel, {0.5f, 0.5f}), Color::FromHex(0xfff7e3));
  EXPECT_EQ(ColourAt(*panel, {0.5f, 0.04f}), Color::FromHex(0xd9c79b));
  EXPECT_EQ(ColourAt(*panel, {0.01f, 0.01f}).a, 0);
}

TEST(Atlas, GivesListedThenOwnThenPlainSprites) {
  Resources::Define(R"(
{path: Test/Atlas, kind: atlas, sprites: {star: crown}}
---
{path: Test/Atlas/coin, kind: sprite, picture: diamond, size: 20})");
  const auto atlas = Resources::Require<Atlas>("Test/Atlas");
  EXPECT_EQ(atlas->GetSprite("star")->name, "crown");
  EXPECT_EQ(atlas->GetSprite("coin")->uv, Resources::Require<Sprite>("diamond")->uv);
  EXPECT_EQ(atlas->GetSprite("coin")->size, Vec2(20));
  EXPECT_EQ(atlas->GetSprite("key")->name, "key");
  EXPECT_FALSE(atlas->GetSprite("nothing"));
}

TEST(Sprite, APortraitShowsTheActivePartsOfATemplateWithItsFrontToTheRight) {
  Resources::Define(R"(
path: Test/Rod
model: [{box: [1, 1, 2], colour: "#ff0000", glow: 1}]
/Tip: {at: [0, 0, 2], model: [{box: [1, 1, 2], colour: "#0000ff", glow: 1}]}
/Hidden: {active: false, model: [{box: [9, 9, 9]}]}
---
{path: Test/RodIcon, kind: sprite, template: Test/Rod, size: 100})");
  const auto icon = Resources::Require<Sprite>("Test/RodIcon");
  EXPECT_EQ(ColourAt(*icon, {0.25f, 0.5f}), Color::FromHex(0xff0000));
  EXPECT_EQ(ColourAt(*icon, {0.75f, 0.5f}), Color::FromHex(0x0000ff));
  EXPECT_EQ(ColourAt(*icon, {0.5f, 0.63f}), Color::FromHex(0x1d2b4a));
  EXPECT_EQ(ColourAt(*icon, {0.5f, 0.8f}).a, 0);
}

int64_t ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("RssAnon:")) return std::stoll(line.substr(8));
  }
  return 0;
}

TEST(SpritePage, PagesWithSmallerLevelsGiveTheirMemoryBackWhenTheSceneIsReplaced) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  Resources::Define("{path: Test/Empty, kind: scene}");
  SpritePage::Preload("map");
  const int64_t before = ResidentKilobytes();
  Scenes::LoadNow("Test/Empty");
  // Both pages of the map with all their levels: some 27 MB.
  EXPECT_GT(before - ResidentKilobytes(), 24'000);
}

TEST(SpritePage, TheFirstScreensPageIsDrawnAtItsOwnSizeAndKeptAcrossScenes) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  Resources::Define("{path: Test/Next, kind: scene}");
  SpritePage::Preload("boot");
  const auto page = SpritePage::At(AssetsFolder() / "sprites" / "boot" / "0.png");
  EXPECT_EQ(page->filter, TextureFilter::Smooth);
  Scenes::LoadNow("Test/Next");
  EXPECT_TRUE(page->IsOnDevice());
}

}  // namespace
}  // namespace engine
