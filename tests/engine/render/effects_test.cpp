#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "engine/asset/resources.h"
#include "engine/render/effects/line.h"
#include "engine/render/effects/particles.h"
#include "engine/render/effects/sprite_quads.h"
#include "engine/render/effects/viewpoint.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_page.h"
#include "engine/scene/object_template.h"
#include "tests/support/frames.h"

namespace engine {
namespace {

float AreaOf(const DrawList& list);

Vec3 MiddleOfFirst(Particles& particles, const Mat4& transform) {
  const DrawList& list = particles.Triangles(Viewpoint(), transform);
  return (list.vertices[0].position + list.vertices[2].position) / 2.0f;
}

/// The effect's own particles, played for a frame.
Particles& PlayedForAFrame(SceneObject& effect) {
  Particles::PlayAll(effect);
  RunFrames(1);
  return *effect.Get<Particles>();
}

/// From the origin, where a unit a unit away spans 500 pixels.
Viewpoint ViewFromOrigin() {
  Viewpoint view;
  view.eye = Vec3(0);
  view.pixelsAUnitAway = 500;
  return view;
}

TEST(Particles, AnEffectEmitsItsBurstsAndRatesAndEndsWithinItsDuration) {
  const auto effect = SpawnFromText(R"(
Particles: {burst: 5, lifetime: 0.5, playOnEnable: false}
/Smoke: {Particles: {delay: 0.5, duration: 1, rate: 10, lifetime: 2, playOnEnable: false}})");
  const auto flash = effect->Get<Particles>(), smoke = effect->Child("Smoke")->Get<Particles>();
  RunFrames(2);
  EXPECT_FALSE(flash->IsShowing());

  EXPECT_FLOAT_EQ(Particles::PlayAll(*effect), 3.5f);
  RunFrames(20);
  EXPECT_EQ(flash->Count(), 5);
  EXPECT_EQ(smoke->Count(), 0);
  RunFrames(100);
  EXPECT_EQ(flash->Count(), 0);
  EXPECT_NEAR(smoke->Count(), 10, 1);
  EXPECT_TRUE(flash->IsShowing());
  RunFrames(93);
  EXPECT_FALSE(flash->IsShowing());
}

TEST(Particles, ALoopRunsUntilStoppedAndIsClearedWhenHidden) {
  const auto loop = SpawnFromText("Particles: {loop: true, prewarm: true, rate: 20, lifetime: 1}")->Get<Particles>();
  RunFrames(1);
  EXPECT_NEAR(loop->Count(), 20, 2);
  RunFrames(200);
  loop->Stop();
  RunFrames(30);
  EXPECT_NEAR(loop->Count(), 10, 2);
  loop->Object().SetActive(false);
  EXPECT_EQ(loop->Count(), 0);
}

TEST(Particles, WorldParticlesStartWhereTheEffectWasPutAndStayThere) {
  const auto effect = SpawnFromText("Particles: {burst: 1, space: world}");
  effect->SetPosition({5, 0, 0});
  RunFrames(1);
  effect->SetPosition({9, 0, 0});
  RunFrames(1);
  EXPECT_FLOAT_EQ(MiddleOfFirst(*effect->Get<Particles>(), Mat4(1)).x, 5);
}

TEST(Particles, ASingleBurstNearAYoungOneOfItsKindJoinsItBetweenThemAndBrighter) {
  constexpr std::string_view kGlow = "Particles: {burst: 1, colours: [white 0.5], joinWithin: 3, playOnEnable: false}";
  const auto first = SpawnFromText(kGlow), near = SpawnFromText(kGlow), far = SpawnFromText(kGlow);
  const auto other = SpawnFromText("Particles: {burst: 1, size: 2, joinWithin: 3, playOnEnable: false}");
  near->SetPosition({2, 0, 0});
  far->SetPosition({5, 0, 0});
  for (const auto& effect : {first, near, far, other}) Particles::PlayAll(*effect);
  RunFrames(1);

  EXPECT_EQ(far->Get<Particles>()->Count(), 1);
  EXPECT_EQ(other->Get<Particles>()->Count(), 1);
  const auto firstSystem = first->Get<Particles>(), nearSystem = near->Get<Particles>();
  ASSERT_EQ(firstSystem->Count() + nearSystem->Count(), 1);
  Particles& joined = firstSystem->Count() == 1 ? *firstSystem : *nearSystem;
  EXPECT_NEAR(MiddleOfFirst(joined, joined.Object().LocalToWorld()).x, 1, 1e-4f);
  EXPECT_NEAR(joined.Triangles(Viewpoint(), Mat4(1)).vertices[0].color.Unpacked().a, 0.625f, 0.01f);
}

TEST(Particles, ALargerBurstNearAYoungOneOfItsKindBringsHalfItsParticles) {
  constexpr std::string_view kPuffs = "Particles: {burst: 8, lifetime: 1, joinWithin: 3, playOnEnable: false}";
  const auto first = SpawnFromText(kPuffs), soon = SpawnFromText(kPuffs), late = SpawnFromText(kPuffs);
  soon->SetPosition({1, 0, 0});
  late->SetPosition({-1, 0, 0});
  Particles::PlayAll(*first);
  Particles::PlayAll(*soon);
  RunFrames(1);
  EXPECT_EQ(first->Get<Particles>()->Count() + soon->Get<Particles>()->Count(), 12);
  RunSeconds(0.6f);
  Particles::PlayAll(*late);
  RunFrames(1);
  EXPECT_EQ(late->Get<Particles>()->Count(), 8);
}

TEST(Particles, AFlakeDrawnAtLeastAsLargeAsItsPictureReadsItsLargestLevelAlone) {
  const auto effect = SpawnFromText("Particles: {burst: 1, sprite: fx_puff, size: 2, playOnEnable: false}");
  Particles& puff = PlayedForAFrame(*effect);
  // A picture 192 texels and 2 units wide, where a unit a unit away spans 500 pixels: as many pixels as texels up to
  // 5.2 units away.
  const Viewpoint view = ViewFromOrigin();
  for (const auto& [away, largest] : {std::pair{2.0f, true}, std::pair{5.0f, true}, std::pair{6.0f, false}}) {
    const DrawList& list = puff.Triangles(view, glm::translate(Mat4(1), kForward * away));
    EXPECT_EQ(std::ranges::any_of(list.batches, [](const auto& batch) { return batch.style.largestLevel; }), largest)
        << away;
  }
}

TEST(Particles, ALargeFlakeCoversItsSharpShapeWhenReadAtItsLargestLevelOrWorkedOutByItsShader) {
  // Pictures 128 and 192 texels and 2 units wide, where a unit a unit away spans 500 pixels: as many pixels as texels
  // up to 7.8 and 5.2 units away, with their page whole. On a screen of 0.4 pixels a design unit, it is halved twice.
  constexpr float kWholePages = 0, kPagesHalvedTwice = 0.4f;
  const struct {
    std::string_view particles;
    float away, screenDensity;
    bool sharp;
  } cases[] = {
      {"{burst: 1, sprite: fx_glow, size: 2, playOnEnable: false}", 4, kWholePages, true},
      {"{burst: 1, sprite: fx_glow, size: 2, playOnEnable: false}", 10, kWholePages, false},
      {"{burst: 1, sprite: fx_glow, size: 2, playOnEnable: false}", 4, kPagesHalvedTwice, false},
      {"{burst: 1, sprite: fx_puff, material: {shader: PuffSprite}, size: 2, playOnEnable: false}", 10, kWholePages,
       true},
  };
  const Viewpoint view = ViewFromOrigin();
  for (const auto& [particles, away, screenDensity, sharp] : cases) {
    SCOPED_TRACE(fmt::format("{} {} away on a screen of {} pixels a unit", particles, away, screenDensity));
    SpritePage::SetScreenDensity(screenDensity);
    const auto effect = SpawnFromText(fmt::format("Particles: {}", particles));
    Particles& flake = PlayedForAFrame(*effect);
    const DrawList& list = flake.Triangles(view, glm::translate(Mat4(1), kForward * away));
    const std::optional<SpriteBand> shape = BandOf(flake.sprite.Get(), sharp);
    ASSERT_TRUE(shape);
    EXPECT_NEAR(AreaOf(list), 4 * ShareOfQuad(*shape), 1e-4f);
  }
  SpritePage::SetScreenDensity(kWholePages);
}

TEST(Particles, FlakesAndChunksWhollyOutsideTheViewAreLeftOut) {
  const auto flakes = SpawnFromText("Particles: {burst: 1, size: 2, playOnEnable: false}");
  const auto chunks = SpawnFromText("Particles: {burst: 1, size: 2, mesh: [{box: [1, 1, 1]}], playOnEnable: false}");
  for (const auto& effect : {flakes, chunks}) Particles::PlayAll(*effect);
  RunFrames(1);
  // Ten units ahead, the view reaches ten units to either side.
  Viewpoint view;
  view.eye = Vec3(0);
  view.worldToClip = glm::perspective(glm::radians(90.0f), 1.0f, 0.1f, 100.0f) * glm::lookAt(Vec3(0), kForward, kUp);
  const auto ahead = [](Vec3 offset) { return glm::translate(Mat4(1), kForward * 10.0f + offset); };
  for (const auto& [where, shows] :
       {std::pair{Vec3(0), true}, std::pair{Vec3(10.5f, 0, 0), true}, std::pair{Vec3(0, -10.5f, 0), true},
        std::pair{Vec3(14, 0, 0), false}, std::pair{Vec3(0, 14, 0), false}, std::pair{kForward * -20.0f, false}}) {
    for (const auto& effect : {flakes, chunks}) {
      EXPECT_EQ(!effect->Get<Particles>()->Triangles(view, ahead(where)).IsEmpty(), shows)
          << where.x << ", " << where.y << ", " << where.z << (effect == chunks ? " (a chunk)" : " (a flake)");
    }
  }
}

/// The middles of the sprite's texels that show anything, from its middle in halves of its width and height.
std::vector<Vec2> ShownTexels(const Sprite& sprite) {
  const auto page = std::dynamic_pointer_cast<SpritePage>(sprite.GetTexture());
  const std::shared_ptr<Texture> pixels = page->Decode();
  const glm::ivec2 size = glm::round(glm::abs(sprite.uv.Size()) * pixels->Size());
  std::vector<Vec2> shown;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(size);
      const glm::ivec2 texel = sprite.UvAt(fraction) * pixels->Size();
      if (pixels->PixelAt(texel.x, texel.y).a > 0) shown.push_back(fraction * 2.0f - 1.0f);
    }
  }
  return shown;
}

bool Covers(const DrawList& list, Vec2 point) {
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  for (size_t i = 0; i < list.indices.size(); i += 3) {
    const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
               c = list.vertices[list.indices[i + 2]].position;
    const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
  }
  return false;
}

float AreaOf(const DrawList& list) {
  float area = 0;
  for (size_t i = 0; i < list.indices.size(); i += 3) {
    const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
               c = list.vertices[list.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(SpriteShape, CoversEveryTexelThatASpriteShowsAndLeavesOutWhatItDoesNot) {
  struct Case {
    std::string_view sprite;
    float mostArea;
    bool cut = false;
  };
  // Out of the quad's 4: a ring leaves out its middle and corners, round drawings their corners, a puff what lies
  // between its bumps and a flash between its points; cut, a crosshair's posts leave out all but their lines.
  for (const auto& [name, mostArea, cut] :
       {Case{"fx_ring", 1.6f}, Case{"fx_glow", 3.6f}, Case{"fx_puff", 2.9f}, Case{"fx_flash", 2.1f},
        Case{"sight_ring", 1.6f, true}, Case{"sight_posts", 0.8f, true}}) {
    SCOPED_TRACE(name);
    const auto sprite = Resources::Require<Sprite>(name);
    DrawList list;
    if (cut) {
      AddSpriteCut(list, sprite.Get(), Vec3(0), kRight, kUp, kWhite);
    } else {
      AddSpriteShape(list, sprite.Get(), Vec3(0), kRight, kUp, kWhite);
    }
    for (const Vec2& point : ShownTexels(*sprite)) {
      const float distance = glm::length(point);
      ASSERT_TRUE(distance >= sprite->reach.x && distance <= sprite->reach.y) << point.x << ", " << point.y;
      ASSERT_TRUE(Covers(list, point)) << point.x << ", " << point.y;
    }
    for (const Vertex& corner : list.vertices) {
      const Vec2 point = corner.position;
      EXPECT_LE(std::max(std::abs(point.x), std::abs(point.y)), 1 + 1e-5f);
      EXPECT_LT(glm::distance(corner.uv, sprite->UvAt(point * 0.5f + 0.5f)), 1e-5f);
    }
    EXPECT_LT(AreaOf(list), mostArea);
  }
  DrawList ring;
  AddSpriteShape(ring, Resources::Require<Sprite>("fx_ring").Get(), Vec3(0), kRight, kUp, kWhite);
  EXPECT_FALSE(Covers(ring, Vec2(0)));
}

/// Whether smooth sampling of the sprite's page, halved once as a window of the bench's size holds it, shows anything
/// at each point of a fine grid over the sprite, read at its largest level alone; the points from its middle in halves
/// of its width and height.
std::vector<std::pair<Vec2, bool>> ShownOnHalvedPage(const Sprite& sprite) {
  const auto page = std::dynamic_pointer_cast<SpritePage>(sprite.GetTexture());
  const glm::ivec2 size = page->SizeHalved(1);
  const std::shared_ptr<Texture> halved = Texture::FromPixels(size.x, size.y, page->Format());
  page->DecodeInStrips(
      [&](int firstRow, int rows, std::span<const uint8_t> strip) { halved->Update(0, firstRow, size.x, rows, strip); },
      1);
  const auto opaqueAt = [&](int x, int y) {
    return halved->PixelAt(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)).a > 0;
  };
  constexpr int kPointsATexel = 4;
  const glm::ivec2 points = glm::ivec2(glm::round(glm::abs(sprite.uv.Size()) * Vec2(size))) * kPointsATexel;
  std::vector<std::pair<Vec2, bool>> shown;
  for (int y = 0; y <= points.y; ++y) {
    for (int x = 0; x <= points.x; ++x) {
      const Vec2 fraction = Vec2(x, y) / Vec2(points);
      // The four texels round the point, each weighed by how near it lies.
      const Vec2 at = sprite.UvAt(fraction) * Vec2(size) - 0.5f, low = glm::floor(at), weight = at - low;
      bool shows = false;
      for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const bool weighs = (dx == 0 ? weight.x < 1 : weight.x > 0) && (dy == 0 ? weight.y < 1 : weight.y > 0);
        shows |= weighs && opaqueAt(static_cast<int>(low.x) + dx, static_cast<int>(low.y) + dy);
      }
      shown.emplace_back(fraction * 2.0f - 1.0f, shows);
    }
  }
  return shown;
}

TEST(SpriteShape, ReadAtItsLargestLevelFromAPageHalvedOnceItShowsInLessOfItsQuad) {
  // What the shapes leave out of the quad's 4, at the least.
  const struct {
    std::string_view sprite;
    float sparedArea;
  } cases[] = {{"fx_ring", 0.2f}, {"fx_glow", 0.05f}, {"fx_puff", 0.1f}, {"fx_flash", 0.1f}};
  for (const auto& [name, sparedArea] : cases) {
    SCOPED_TRACE(name);
    const auto sprite = Resources::Require<Sprite>(name);
    DrawList sharp, anyLevel;
    AddSpriteShape(sharp, sprite.Get(), Vec3(0), kRight, kUp, kWhite, true);
    AddSpriteShape(anyLevel, sprite.Get(), Vec3(0), kRight, kUp, kWhite);
    for (const auto& [point, shows] : ShownOnHalvedPage(*sprite)) {
      if (shows) ASSERT_TRUE(Covers(sharp, point)) << point.x << ", " << point.y;
    }
    EXPECT_GT(AreaOf(anyLevel) - AreaOf(sharp), sparedArea);
  }
}

TEST(SpriteShape, IsTheWholeQuadForASpriteThatFillsItOrMakesNoClaim) {
  for (const std::string_view name : {"PANEL", "fx_beam"}) {
    DrawList list;
    AddSpriteShape(list, Resources::Require<Sprite>(name).Get(), Vec3(0), kRight, kUp, kWhite);
    EXPECT_EQ(list.vertices.size(), 4) << name;
  }
  DrawList plain;
  AddSpriteShape(plain, nullptr, Vec3(0), kRight, kUp, kWhite);
  EXPECT_EQ(plain.vertices.size(), 4);
}

TEST(SpriteShape, ACopyOfADrawnSpriteIsDrawnByItsOwnClaims) {
  // The shape is worked out once a sprite; a copy made after drawing, its claims changed, must not draw the first's.
  const auto ring = Resources::Require<Sprite>("fx_ring");
  DrawList drawn;
  AddSpriteShape(drawn, ring.Get(), Vec3(0), kRight, kUp, kWhite);
  Sprite claimsNothing = *ring;
  claimsNothing.reach = Sprite().reach;
  claimsNothing.outline.clear();
  claimsNothing.cover.clear();
  DrawList whole, again;
  AddSpriteShape(whole, &claimsNothing, Vec3(0), kRight, kUp, kWhite);
  EXPECT_EQ(whole.vertices.size(), 4);
  AddSpriteShape(again, ring.Get(), Vec3(0), kRight, kUp, kWhite);
  EXPECT_EQ(again.indices, drawn.indices);
  EXPECT_FLOAT_EQ(AreaOf(again), AreaOf(drawn));
}

/// The opacity at a point of the list's triangles, as the corners' colours blend there, for each triangle that holds
/// it.
std::vector<float> OpacitiesAt(const DrawList& list, Vec2 point) {
  const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  std::vector<float> found;
  for (size_t i = 0; i < list.indices.size(); i += 3) {
    const Vertex &a = list.vertices[list.indices[i]], &b = list.vertices[list.indices[i + 1]],
                 &c = list.vertices[list.indices[i + 2]];
    const Vec2 pa = a.position, pb = b.position, pc = c.position;
    const float whole = side(pa, pb, pc), wa = side(pb, pc, point) / whole, wb = side(pc, pa, point) / whole,
                wc = side(pa, pb, point) / whole;
    if (wa < 0 || wb < 0 || wc < 0) continue;
    found.push_back(wa * a.color.Unpacked().a + wb * b.color.Unpacked().a + wc * c.color.Unpacked().a);
  }
  return found;
}

TEST(RoundGradient, ShowsEveryPointOnceWithTheOpacityOfItsStops) {
  const struct {
    std::string_view name;
    std::vector<Vec2> stops;
  } cases[] = {
      {"soft", {{0, 1}, {0.25f, 0.8f}, {0.5f, 0.38f}, {0.75f, 0.1f}, {1, 0}}},
      {"flat middle, steep rim", {{0, 0.9f}, {0.6f, 0.9f}, {0.9f, 0.2f}, {1, 0}}},
      {"from a hole", {{0, 0}, {0.3f, 0}, {0.7f, 1}, {1, 0}}},
  };
  // Within some three levels of 255 of the straight gradient, and one more for the corners' colours.
  constexpr float kTolerance = 0.012f + 1.0f / 255;
  for (const auto& [name, stops] : cases) {
    SCOPED_TRACE(name);
    DrawList list;
    BeginSprites(list, nullptr, true);
    AddRoundGradient(list, stops, Vec3(0), kRight, kUp, kWhite);
    const auto expected = [&](float distance) {
      const auto next = std::ranges::find_if(stops, [&](Vec2 stop) { return stop.x >= distance; });
      if (next == stops.begin()) return next->y;
      const Vec2 low = *(next - 1), high = *next;
      return low.y + (high.y - low.y) * (distance - low.x) / (high.x - low.x);
    };
    // Off the grid of the corners' angles, so that no point lies on an edge between two triangles.
    constexpr int kSteps = 41;
    for (int y = 0; y < kSteps; ++y) {
      for (int x = 0; x < kSteps; ++x) {
        const Vec2 point = (Vec2(x, y) + Vec2(0.137f, 0.291f)) / static_cast<float>(kSteps) * 2.0f - 1.0f;
        const float distance = glm::length(point);
        const std::vector<float> opacities = OpacitiesAt(list, point);
        // Additive, a point covered twice would show twice as bright; one just within the rim may be left out.
        ASSERT_LE(opacities.size(), 1u) << point.x << ", " << point.y;
        const float shown = opacities.empty() ? 0 : opacities.front();
        EXPECT_NEAR(shown, distance < 1 ? expected(distance) : 0, kTolerance) << point.x << ", " << point.y;
      }
    }
    EXPECT_TRUE(OpacitiesAt(list, {0.73f, 0.73f}).empty());
  }
}

TEST(Particles, ALargeRoundGradientIsDrawnInPlainColourAndASmallOneReadsItsPicture) {
  const auto effect = SpawnFromText(
      "Particles: {burst: 1, sprite: fx_glow, additive: true, size: 2, playOnEnable: false, "
      "roundGradient: [[0, 1], [0.5, 0.4], [1, 0]]}");
  Particles& glow = PlayedForAFrame(*effect);
  const Viewpoint view = ViewFromOrigin();
  // The flake is large while it reaches across more than a tenth of its distance: up to some 14 units away.
  for (const auto& [away, plain] : {std::pair{4.0f, true}, std::pair{30.0f, false}}) {
    const DrawList& list = glow.Triangles(view, glm::translate(Mat4(1), kForward * away));
    ASSERT_EQ(list.batches.size(), 1u) << away;
    const DrawStyle& style = list.batches.front().style;
    EXPECT_EQ(style.texture == nullptr, plain) << away;
    EXPECT_EQ(style.material == Painter::PlainMaterial(), plain) << away;
    EXPECT_EQ(style.blend, Blend::Additive) << away;
  }
}

TEST(Trail, ReachesBackAsFarAsItsSeconds) {
  const auto trail = SpawnFromText("Trail: {seconds: 0.5}")->Get<Trail>();
  for (int frame = 0; frame < 100; ++frame) {
    trail->Object().Translate(kRight);
    RunFrames(1);
  }
  EXPECT_NEAR(trail->WorldPoints().back().x, 70, 0.1f);
  RunFrames(40);
  EXPECT_FLOAT_EQ(trail->WorldPoints().back().x, 100);
}

}  // namespace
}  // namespace engine
