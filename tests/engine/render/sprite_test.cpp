/*
 * Checks sprites from their definition to the device: packed drawings and portraits, the smaller
 * levels of textures, and how sprite pages are sent, kept and dropped. Pages are asked for by
 * topic or one by one, then go to the device over several frames, so tests alternate FinishReading
 * with RunFrames until the state they need is reached. The sending queue, the screen density and
 * the defined resources are shared by the whole process, which is why tests that set a density put
 * it back to 0. Tests that run frames open an offscreen window first.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/asset/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_page.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "tests/support/frames.h"
#include "tests/support/held_memory.h"

namespace engine {
namespace {

/// Preloads the topic and runs frames until it is on the device.
void SendTopic(std::string_view topic) {
  SpritePage::Preload(topic);
  // Gives up after ten frames without failing, so a caller that depends on the pages being there
  // has to check for itself.
  for (int frame = 0; frame < 10 && SpritePage::IsSending(); ++frame) {
    SpritePage::FinishReading();
    RunFrames(1);
  }
}

/// Frames in which what other threads read for the pages is ready when the next frame starts.
void RunFramesReading(int count) {
  for (int frame = 0; frame < count; ++frame) {
    SpritePage::FinishReading();
    RunFrames(1);
  }
}

Color ColourAt(const Sprite& sprite, Vec2 fraction) {
  std::shared_ptr<Texture> texture = sprite.GetTexture();
  // A packed sprite's texture is a page, which is decoded here to get at its pixels; a portrait's
  // texture is read as it is.
  if (const auto page = std::dynamic_pointer_cast<SpritePage>(texture)) texture = page->Decode();
  // The conversion to whole numbers cuts off the fraction: 0.5 of 101 pixels is pixel 50. A uv of
  // 1 would name the pixel past the last.
  const glm::ivec2 pixel = sprite.UvAt(fraction) * texture->Size();
  return texture->PixelAt(pixel.x, pixel.y);
}

TEST(Sprite, ADrawingIsPackedUprightWithItsSizeAndBorders) {
  const auto panel = Resources::Require<Sprite>("PANEL");
  EXPECT_EQ(panel->size, Vec2(96, 104));
  EXPECT_EQ(panel->border, Vec4(40, 48, 40, 40));
  EXPECT_EQ(ColourAt(*panel, {0.5f, 0.5f}), Color::FromHex(0xfff7e3));
  // At 0.04 of a height of 104, some four units in from the edge, the colour differs from the
  // middle's, and the extreme corner below is transparent.
  EXPECT_EQ(ColourAt(*panel, {0.5f, 0.04f}), Color::FromHex(0xd9c79b));
  EXPECT_EQ(ColourAt(*panel, {0.01f, 0.01f}).a, 0);
}

TEST(Texture, EachSmallerLevelAveragesSquaresOfFourDownToOnePixel) {
  // Two columns of grey: 0 and 40, then 80 and 120, over rows of 0 and 200 alpha; an odd last column of its own.
  const std::vector<uint8_t> rows = {0, 0, 0, 0,   40, 40, 40, 0,   200, 200, 200, 255,
                                     0, 0, 0, 200, 40, 40, 40, 200, 200, 200, 200, 255};
  const auto picture = Texture::FromPixels(3, 2, PixelFormat::Rgba, rows);
  picture->MakeSmallerLevels();
  // 3 x 2 halves to 1 x 1, the first square, the odd column being left out.
  EXPECT_EQ(picture->SmallerLevels(), (std::vector<std::vector<uint8_t>>{{20, 20, 20, 100}}));

  // Once the width is 1 only the height still halves: 2 x 8 gives 1 x 4, 1 x 2 and 1 x 1. Averages
  // of equal values must stay 9 all the way down.
  const auto tall = Texture::FromPixels(2, 8, PixelFormat::Alpha, std::vector<uint8_t>(16, 9));
  tall->MakeSmallerLevels();
  std::vector<size_t> sizes;
  for (const auto& level : tall->SmallerLevels()) sizes.push_back(level.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{4, 2, 1}));
  EXPECT_EQ(tall->SmallerLevels().back(), std::vector<uint8_t>{9});
}

TEST(Texture, SmallerLevelsMadeAsRowsComeAreThoseMadeFromTheWhole) {
  // Odd sizes leave out rows and columns, a single row or column averages with itself, and strips split the pairs of
  // rows that a level averages.
  for (const auto [width, height, strip, format] :
       {std::tuple{37, 29, 3, PixelFormat::Rgba}, std::tuple{64, 5, 1, PixelFormat::Rgba},
        std::tuple{1, 19, 4, PixelFormat::Alpha}, std::tuple{23, 1, 1, PixelFormat::Alpha},
        std::tuple{40, 33, 33, PixelFormat::Rgba}}) {
    const int bytes = format == PixelFormat::Rgba ? 4 : 1;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * bytes);
    // The values run 0, 138, 25 and so on, repeating only after 251 bytes. No row length used here
    // is a multiple of that, so a row that is swapped or left out changes the result.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7919 % 251);
    const auto whole = Texture::FromPixels(width, height, format, pixels);
    whole->MakeSmallerLevels();

    // Sized from the expected levels, so that a level which never arrives stays empty and fails
    // the comparison at the end.
    std::vector<std::vector<uint8_t>> levels(whole->SmallerLevels().size());
    SmallerLevelRows rows({width, height}, bytes);
    const size_t stripBytes = static_cast<size_t>(width) * bytes * strip;
    for (size_t at = 0; at < pixels.size(); at += stripBytes) {
      // The last strip may be short: 29 rows in strips of 3 end with one of 2 rows.
      rows.Add(std::span(pixels).subspan(at, std::min(stripBytes, pixels.size() - at)),
               [&](int level, int firstRow, int levelWidth, int count, std::span<const uint8_t> made) {
                 // Levels count from 1, the first halving, and are stored from index 0. A failed
                 // assertion leaves only this lambda, but that is enough to keep the index below
                 // from running past the end.
                 ASSERT_LE(level, static_cast<int>(levels.size()));
                 std::vector<uint8_t>& into = levels[level - 1];
                 // What has been collected so far must be exactly the rows before firstRow, so
                 // neither a gap nor a repeat gets through.
                 EXPECT_EQ(into.size(), static_cast<size_t>(firstRow) * levelWidth * bytes) << "rows in order";
                 EXPECT_EQ(made.size(), static_cast<size_t>(count) * levelWidth * bytes);
                 into.insert(into.end(), made.begin(), made.end());
               });
    }
    EXPECT_EQ(levels, whole->SmallerLevels()) << width << " x " << height << " in strips of " << strip;
  }
}

TEST(SpritePage, APreloadedTopicIsSentWithinAFewFrames) {
  Window window{{.width = 32, .height = 32, .offscreen = true}};
  SpritePage::Preload("effects");
  // Sending counts as begun at the request, before any frame has run.
  EXPECT_TRUE(SpritePage::IsSending());
  SendTopic("effects");
  EXPECT_FALSE(SpritePage::IsSending());
}

TEST(Atlas, GivesListedThenOwnThenPlainSprites) {
  Resources::Define(R"(
{path: Test/Atlas, kind: atlas, sprites: {star: crown}}
---
{path: Test/Atlas/coin, kind: sprite, picture: diamond, size: 20})");
  const auto atlas = Resources::Require<Atlas>("Test/Atlas");
  EXPECT_EQ(atlas->GetSprite("star")->name, "crown");
  // The atlas's own coin borrows the diamond's place on its page but has a size of its own.
  EXPECT_EQ(atlas->GetSprite("coin")->uv, Resources::Require<Sprite>("diamond")->uv);
  EXPECT_EQ(atlas->GetSprite("coin")->size, Vec2(20));
  EXPECT_EQ(atlas->GetSprite("key")->name, "key");
  // A name found in none of the three places gives an empty result, not an error.
  EXPECT_FALSE(atlas->GetSprite("nothing"));
}

TEST(Sprite, APortraitShowsTheActivePartsOfATemplateWithItsFrontToTheRight) {
  // The rod's box spans z from -1 to 1 and the tip's from 1 to 3, so with the front to the right
  // the left half is red and the right half blue. The hidden box is much larger than both and
  // would upset the picture if it were drawn. The two icons share a template so that one can be
  // drawn after the other and compared.
  Resources::Define(R"(
path: Test/Rod
model: [{box: [1, 1, 2], colour: "#ff0000", glow: 1}]
/Tip: {at: [0, 0, 2], model: [{box: [1, 1, 2], colour: "#0000ff", glow: 1}]}
/Hidden: {active: false, model: [{box: [9, 9, 9]}]}
---
{path: Test/RodIcon, kind: sprite, template: Test/Rod, size: 100}
---
{path: Test/RodIconAhead, kind: sprite, template: Test/Rod, size: 100})");
  const auto icon = Resources::Require<Sprite>("Test/RodIcon");
  EXPECT_EQ(ColourAt(*icon, {0.25f, 0.5f}), Color::FromHex(0xff0000));
  EXPECT_EQ(ColourAt(*icon, {0.75f, 0.5f}), Color::FromHex(0x0000ff));
  EXPECT_EQ(ColourAt(*icon, {0.5f, 0.63f}), Color::FromHex(0x1d2b4a));
  EXPECT_EQ(ColourAt(*icon, {0.5f, 0.8f}).a, 0);

  // Drawn on another thread, from the template as it was then.
  const auto ahead = Resources::Require<Sprite>("Test/RodIconAhead");
  ahead->PrepareTexture();
  // Must come after PrepareTexture, which is to fix what is drawn, and after the first icon was
  // drawn by the colour checks above. The change is made to the template's original and is not
  // undone here.
  Resources::Require<ObjectTemplate>("Test/Rod")->Original()->Child("Tip")->SetActive(false);
  EXPECT_EQ(ahead->GetTexture()->ToPng(), icon->GetTexture()->ToPng());
}

TEST(Sprite, APortraitOnceDrawnIsHeldByTheDeviceAlone) {
  const Window window{{.width = 32, .height = 32, .offscreen = true}};
  Resources::Define(R"(
path: Test/Block
model: [{box: [1, 2, 1], colour: "#20c040"}]
---
{path: Test/BlockIcon, kind: sprite, template: Test/Block, size: 40})");
  const std::shared_ptr<Texture>& icon = Resources::Require<Sprite>("Test/BlockIcon")->GetTexture();
  const std::string drawn = icon->ToPng();
  ASSERT_FALSE(drawn.empty());
  // The picture read back from the device must match the one taken before, byte for byte as a PNG.
  EXPECT_EQ(Graphics::ReadBack(*icon)->ToPng(), drawn);
  // Its copy on the device, with the smaller levels.
  EXPECT_EQ(icon->MemoryBytes(), int64_t{icon->Width()} * icon->Height() * 4 * 4 / 3);
}

TEST(SpritePage, NoDrawingIsSentWithLessDetailThanTheScreenShows) {
  int drawings = 0;
  for (const std::filesystem::path& file : ListFiles(AssetsFolder() / "sprites", Subfolders::Include)) {
    if (file.filename() != "index.json") continue;
    const auto index = nlohmann::json::parse(*ReadFile(file));
    for (const auto& [name, entry] : index["sprites"].items()) {
      const auto page = SpritePage::At(file.parent_path() / entry["page"].get<std::string>());
      // Packed pixels for each unit of the drawing's size, taken along the axis that has fewer.
      const float density = std::min(entry["pixels"][2].get<float>() / entry["size"][0].get<float>(),
                                     entry["pixels"][3].get<float>() / entry["size"][1].get<float>());
      ++drawings;
      // The sampler reads a smaller level wherever a drawing shows less than 0.71 of its pixels to a pixel, and large
      // pictures packed less dense than most are shown at their size or smaller; or, on a page without smaller levels,
      // at their size or larger, where it reads only the largest.
      const bool shownLarger = index["pages"][entry["page"].get<std::string>()].value("shownLarger", false);
      const bool levels = page->filter == TextureFilter::Mipmapped || shownLarger;
      const float read = levels && density < 2 ? std::sqrt(0.5f) : 1;
      for (const float screen : {0.3f, 0.5f, 0.85f, 1.2f, 1.7f}) {
        const int halvings = page->HalvingsFor(screen);
        // A denser drawing is shown larger than its size.
        if (density > 2) EXPECT_EQ(halvings, 0) << name;
        // Allowing for sizes rounded to whole pixels.
        EXPECT_GE(std::ldexp(density, -halvings) * 1.05f, std::min(screen, density) * read) << name << " at " << screen;
      }
    }
  }
  // Without this the test would pass on a folder in which no drawing was found.
  EXPECT_GT(drawings, 200);
}

TEST(SpritePage, ADrawingThatFillsTheScreenHasAPageToItself) {
  int alone = 0;
  for (const std::filesystem::path& file : ListFiles(AssetsFolder() / "sprites", Subfolders::Include)) {
    if (file.filename() != "index.json") continue;
    const auto index = nlohmann::json::parse(*ReadFile(file));
    std::map<std::string, int> drawingsOn;
    for (const auto& [name, entry] : index["sprites"].items()) ++drawingsOn[entry["page"].get<std::string>()];
    // A second pass, because the count for a page is complete only when all the drawings of the
    // index have been seen.
    for (const auto& [name, entry] : index["sprites"].items()) {
      // Both sides must be large enough; a height of exactly 568 does not count.
      if (entry["size"][0].get<float>() < 640 || entry["size"][1].get<float>() <= 568) continue;
      EXPECT_EQ(drawingsOn[entry["page"].get<std::string>()], 1) << name;
      ++alone;
    }
  }
  // The lobby's map has five, the dungeon's three.
  EXPECT_GE(alone, 8);
}

TEST(SpritePage, CountsTheMemoryOfTheHalvedCopyThatTheDeviceHolds) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  const auto page = SpritePage::At(AssetsFolder() / "sprites" / "effects" / "0.png");
  ASSERT_EQ(page->filter, TextureFilter::Mipmapped);
  // Four bytes a pixel, and a third more for the smaller levels.
  const auto withSmallerLevels = [](glm::ivec2 size) { return int64_t{size.x} * size.y * 4 * 4 / 3; };
  SpritePage::SetScreenDensity(0);
  EXPECT_EQ(page->MemoryBytes(), withSmallerLevels(page->Size())) << "before a canvas is fitted";
  SpritePage::SetScreenDensity(1);
  EXPECT_EQ(page->MemoryBytes(), withSmallerLevels(page->SizeHalved(1))) << "as it would be sent";
  SendTopic("effects");
  ASSERT_TRUE(page->IsOnDevice());
  // Changing the density after the page was sent must not change the count, which now follows the
  // copy on the device.
  SpritePage::SetScreenDensity(0.5f);
  EXPECT_EQ(page->MemoryBytes(), withSmallerLevels(page->SizeHalved(1))) << "as it was sent";
  SpritePage::SetScreenDensity(0);
}

TEST(SpritePage, AWhitePageGoesToTheDeviceAsItsAlphaAlone) {
  const auto page = SpritePage::At(AssetsFolder() / "sprites" / "kit" / "0.png");
  ASSERT_EQ(page->Format(), PixelFormat::Alpha);
  EXPECT_EQ(page->MemoryBytes(), int64_t{page->Width()} * page->Height());
  // Decode gives four bytes a pixel even for this page, while DecodeInStrips gives the single byte
  // that is sent.
  const std::shared_ptr<Texture> file = page->Decode();
  std::vector<uint8_t> sent;
  page->DecodeInStrips([&](int firstRow, int rows, std::span<const uint8_t> pixels) {
    // Each strip has to start where the one before it ended.
    ASSERT_EQ(firstRow * page->Width(), std::ssize(sent));
    ASSERT_EQ(std::ssize(pixels), int64_t{rows} * page->Width());
    sent.insert(sent.end(), pixels.begin(), pixels.end());
  });
  // Has to hold before the loop, which uses the position in these bytes to index the decoded file.
  ASSERT_EQ(std::ssize(sent), int64_t{page->Width()} * page->Height());
  int shown = 0;
  for (size_t i = 0; i < sent.size(); ++i) {
    const auto* pixel = &file->Pixels()[i * 4];
    ASSERT_EQ(sent[i], pixel[3]) << "at pixel " << i;
    // The colour under a fully transparent pixel is never seen, so it need not be white.
    if (pixel[3] == 0) continue;
    ++shown;
    ASSERT_EQ(Color::FromBytes(pixel[0], pixel[1], pixel[2]), kWhite) << "at pixel " << i;
  }
  // A page with next to nothing on it would pass the loop without testing the colour.
  EXPECT_GT(shown, 1000);

  SpritePage::SetScreenDensity(0.5f);
  page->ReadAhead();
  // Taken before the density is put back, so that both reading and taking happen at 0.5, where the
  // page is halved once.
  const std::shared_ptr<Texture> halved = page->TakeReadAhead();
  SpritePage::SetScreenDensity(0);
  ASSERT_TRUE(halved);
  EXPECT_EQ(halved->Format(), PixelFormat::Alpha);
  EXPECT_EQ(glm::ivec2(halved->Size()), page->SizeHalved(1));
  EXPECT_EQ(std::ssize(halved->Pixels()), int64_t{halved->Width()} * halved->Height());
}

// The process's anonymous memory, which leaves out mapped files, from a line such as "RssAnon:
// 5120 kB". The number parser skips the blanks before the digits and stops at the unit. Gives 0
// where the file or the line does not exist.
int64_t ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("RssAnon:")) return std::stoll(line.substr(8));
  }
  return 0;
}

TEST(SpritePage, PagesWithSmallerLevelsGiveTheirMemoryBackWhenTheSceneIsReplaced) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  const Window window({.width = 64, .height = 64, .offscreen = true});
  Resources::Define("{path: Test/Empty, kind: scene}");
  SendTopic("dungeon");
  const int64_t before = ResidentKilobytes();
  // Replacing the scene is what drops the pages; no frame is run between the two measurements.
  Scenes::LoadNow("Test/Empty");
  // Both pages of the dungeon's map with all their levels: some 15 MB.
  EXPECT_GT(before - ResidentKilobytes(), 13'000);
}

TEST(SpritePage, PagesSentForASceneOutliveTheSceneThatItReplacesAndNoOtherScene) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  for (const char* scene : {"Test/Lobby", "Test/Field"}) {
    Resources::Define(fmt::format("{{path: {}, kind: scene}}", scene));
  }
  std::vector<std::shared_ptr<SpritePage>> map;
  for (const char* file : {"0.png", "1.png", "2.png"})
    map.push_back(SpritePage::At(AssetsFolder() / "sprites" / "map" / file));
  const auto effects = SpritePage::At(AssetsFolder() / "sprites" / "effects" / "0.png");
  const auto mapOnDevice = [&] {
    return std::ranges::count_if(map, [](const auto& page) { return page->IsOnDevice(); });
  };

  // Sent for no scene in particular, to show that such a page goes when the lobby is loaded while
  // the map's pages stay.
  SendTopic("effects");
  // A few strips a frame.
  SpritePage::PreloadFor("Test/Lobby", "map");
  for (int frame = 0; frame < 100 && SpritePage::IsSending(); ++frame) RunFramesReading(1);
  ASSERT_EQ(mapOnDevice(), 3);
  Scenes::LoadNow("Test/Lobby");
  EXPECT_EQ(mapOnDevice(), 3);
  EXPECT_FALSE(effects->IsOnDevice()) << "only the pages sent for the coming scene are kept";
  Scenes::LoadNow("Test/Field");
  EXPECT_EQ(mapOnDevice(), 0);

  // When another scene comes first, what was sent goes and the rest is not sent.
  SpritePage::PreloadFor("Test/Lobby", "map");
  // Twelve frames must finish at least one page but not all three. The two assertions below check
  // that, so a change to how much is sent in a frame may call for another count here.
  RunFramesReading(12);
  ASSERT_TRUE(SpritePage::IsSending());
  ASSERT_GT(mapOnDevice(), 0);
  Scenes::LoadNow("Test/Field");
  // Time enough for pages still in the queue to show up, had the load of the other scene not
  // dropped them.
  RunFramesReading(30);
  EXPECT_FALSE(SpritePage::IsSending());
  EXPECT_EQ(mapOnDevice(), 0);
}

TEST(SpritePage, APageSentInPartsIsNeverReadWholeAndComesWhateverSceneComes) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  Resources::Define("{path: Test/Field, kind: scene}");
  const auto page = SpritePage::At(AssetsFolder() / "sprites" / "map" / "1.png");
  SpritePage::SendInParts(page);
  RunFramesReading(1);
  ASSERT_FALSE(page->IsOnDevice()) << "a few strips a frame";
  EXPECT_FALSE(page->IsReading()) << "decoded in the frames that send it";
  // Loaded while the page is only partly sent. Unlike pages preloaded for a scene, this one must
  // carry on.
  Scenes::LoadNow("Test/Field");
  for (int frame = 0; frame < 100 && !page->IsOnDevice(); ++frame) RunFramesReading(1);
  EXPECT_TRUE(page->IsOnDevice());
  EXPECT_FALSE(SpritePage::IsSending());
}

TEST(SpritePage, PagesLetGoLeaveOnceAFramePassesWithoutThemAndAreSentNoMore) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  const auto effects = SpritePage::At(AssetsFolder() / "sprites" / "effects" / "0.png");
  SpritePage::SendInParts("effects");
  for (int frame = 0; frame < 100 && !effects->IsOnDevice(); ++frame) RunFramesReading(1);
  ASSERT_TRUE(effects->IsOnDevice());
  // Asked for again before it went, it stays.
  SpritePage::LetGo("effects");
  // No frame runs between letting go and asking again, so the page has not yet left and the new
  // request keeps it.
  SpritePage::SendInParts("effects");
  RunFramesReading(3);
  EXPECT_TRUE(effects->IsOnDevice());
  SpritePage::LetGo("effects");
  RunFramesReading(3);
  EXPECT_FALSE(effects->IsOnDevice());

  SpritePage::SendInParts("map");
  RunFramesReading(1);
  ASSERT_TRUE(SpritePage::IsSending());
  // Let go in the middle of sending: what remains must leave the queue, and the frames that follow
  // must not bring the page in.
  SpritePage::LetGo("map");
  RunFramesReading(30);
  EXPECT_FALSE(SpritePage::IsSending());
  EXPECT_FALSE(SpritePage::At(AssetsFolder() / "sprites" / "map" / "0.png")->IsOnDevice());
}

TEST(SpritePage, TheFirstScreensPageIsDrawnAtItsOwnSizeAndKeptAcrossScenes) {
  const Window window({.width = 64, .height = 64, .offscreen = true});
  Resources::Define("{path: Test/Next, kind: scene}");
  SendTopic("boot");
  const auto page = SpritePage::At(AssetsFolder() / "sprites" / "boot" / "0.png");
  EXPECT_EQ(page->filter, TextureFilter::Smooth);
  // The effects page, sent through the same SendTopic, is dropped by a scene load in an earlier
  // test, so surviving one is particular to this page.
  Scenes::LoadNow("Test/Next");
  EXPECT_TRUE(page->IsOnDevice());
}

}  // namespace
}  // namespace engine
