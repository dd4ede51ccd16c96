#include <malloc.h>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/gpu_geometry.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/model_renderer.h"
#include "engine/render/projector.h"
#include "engine/routine/routine.h"
#include "engine/scene/object_template.h"
#include "engine/widget/image.h"
#include "tests/support/frames.h"
#include "tests/support/held_memory.h"

namespace engine {
namespace {

/// Looks straight down on a white floor, a pixel to a unit, with the origin in the middle of the picture.
class Drawing : public testing::Test, protected EmptyScenes {
 protected:
  static Color SeenAt(int x, int z) { return Graphics::Capture()->PixelAt(32 + x, 32 - z); }

  Window window{{.width = 64, .height = 64, .offscreen = true}};
  Ref<Camera> camera =
      SpawnFromText("{at: [0, 50, 0], turn: [90, 0, 0], Camera: {orthographic: true, orthographicSize: 32}}")
          ->Get<Camera>();
  Ref<SceneObject> floor = SpawnFromText("model: {plane: 100, glow: 1}");

  /// In place of the floor, a sky seen in perspective through a roofless skylight that reaches behind the eye and a
  /// gate ahead, with no smoothing to blur the openings' edges; and clouds of that one shape, if given.
  void SpawnSkyWithOpenings(std::string_view cloud = {}) {
    floor->SetActive(false);
    camera->orthographic = false;
    Graphics::SetQuality(2);
    std::string text = R"(
      Environment:
        sky: {shader: Sky, _Top: '#285ae6', _Horizon: '#fac878'}
        openings:
          shapes:
            - {patch: [[-1, -20], [1, -20], [1, 40], [-1, 40]], at: [0, 10, 0]}
            - {plane: [4, 4], axis: -z, at: [0, 0, 30]})";
    if (!cloud.empty()) text += "\n        clouds: {shapes: [" + std::string(cloud) + "]}";
    SpawnFromText(text);
  }
};

TEST_F(Drawing, EveryShaderCompilesAndDraws) {
  for (const std::string& shader : Resources::List(Shader::kKind)) {
    if (shader == "Shared") continue;
    floor->Get<Renderer>()->SharedMaterial()->SetShader(shader);
    Graphics::DrawFrame();
    EXPECT_GT(Graphics::Counts().draws, 0) << shader;
  }
}

TEST_F(Drawing, MaterialsShareAProgramWhereverTheirShadersStagesComeOutTheSame) {
  const GpuProgram* lit = &GpuProgram::Use(*Material::Create("Lit"));
  const struct {
    std::string shader;
    std::vector<std::string> keywords;
    bool ownProgram;
  } cases[] = {
      {"Lit", {"_FANCY_STUFF"}, false},            // named nowhere
      {"Lit", {"GRAY"}, false},                    // the start of a name that the shader reads
      {"Lit", {"GRAY_ON_TOP"}, false},             // a longer name
      {"radio/TargetPlanarShadow", {}, false},     // extends it to cast a shadow
      {"Transparent", {"_FANCY_STUFF"}, false},    // extends it to blend
      {"Unlit", {}, true},                         // defines a name that it reads
      {"Lit", {"GRAY_ON"}, true},                  // read
      {"Lit", {"GRAY_ON", "_FANCY_STUFF"}, true},  // the same program as the one before
      {"Transparent", {"GRAY_ON"}, true},          // and again
  };
  std::vector<const GpuProgram*> grayPrograms;
  for (const auto& [shader, keywords, ownProgram] : cases) {
    const auto material = Material::Create(shader);
    for (const std::string& keyword : keywords) material->SetKeyword(keyword, true);
    const GpuProgram* program = &GpuProgram::Use(*material);
    EXPECT_EQ(program != lit, ownProgram) << shader << " " << Join(keywords, " ");
    if (material->HasKeyword("GRAY_ON")) grayPrograms.push_back(program);
  }
  EXPECT_THAT(grayPrograms, testing::Each(grayPrograms.front()));
}

TEST_F(Drawing, TheCompilerLetsItsMemoryGoOnceNoProgramFollows) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  const auto heapInUse = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  const auto drawWith = [&](std::string_view shader) {
    floor->Get<Renderer>()->SharedMaterial()->SetShader(shader);
    Graphics::DrawFrame();
    return heapInUse();
  };
  const int64_t compiling = drawWith("Unlit");
  const int64_t compilingAgain = drawWith("GraySprite");
  const int64_t compiled = drawWith("GraySprite");
  // Some 7 MB were the compiler's; what stays is the programs, which the frame after holds as well.
  EXPECT_LT(compiling - compiled, 1'000'000);
  EXPECT_LT(compilingAgain - compiled, 1'000'000);
  const int64_t before = drawWith("Lit");
  EXPECT_EQ(SeenAt(0, 0), kWhite) << "and made again for the next program";

  // While the views are built up under the loading screen, kept until a frame compiles nothing.
  Graphics::SetCoveredByOverlay(true);
  Graphics::SetCoveredByOverlay(false);
  ASSERT_FALSE(Graphics::DrawsWholeViews());
  EXPECT_GT(drawWith("Thermal") - before, 5'000'000);
  EXPECT_LT(drawWith("Thermal") - before, 3'000'000);
}

TEST_F(Drawing, TheViewsProgramsCompiledAheadLeaveTheFramesThatFirstDrawThemNoCompiler) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  const auto heapInUse = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  // The floor lies beyond where the fog starts and the box nearer; the sky and the box's shadow have programs too.
  camera->orthographic = false;
  SpawnFromText("Environment: {fog: true, fogStart: 45, fogEnd: 55, sky: {shader: Sky}}");
  SpawnFromText("model: {box: 6, at: [0, 27, 0], shadow: true}");
  const int64_t beforePreparing = heapInUse();
  Graphics::PrepareViews();
  const int64_t before = heapInUse();
  // The programs hold some 4.5 MB, and some 0.8 MB more while the rasteriser's cache of built code on disk is written;
  // with the compiler's 7 MB kept they hold 11-12.
  EXPECT_LT(before - beforePreparing, 8'000'000) << "the compiler's 7 MB go after the last program";

  // Built up a part a frame, where a frame that compiled would keep the compiler.
  Graphics::SetCoveredByOverlay(true);
  Graphics::SetCoveredByOverlay(false);
  for (int frame = 0; !Graphics::DrawsWholeViews(); ++frame) {
    Graphics::DrawFrame();
    EXPECT_LT(heapInUse() - before, 3'000'000) << frame;
    RunFrames(1);
  }
}

TEST_F(Drawing, TheViewsProgramsCompiledOverFramesAreAllReadyBeforeTheViewsAreDrawn) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  const auto heapInUse = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  camera->orthographic = false;
  SpawnFromText("Environment: {fog: true, fogStart: 45, fogEnd: 55, sky: {shader: Sky}}");
  SpawnFromText("model: {box: 6, at: [0, 27, 0], shadow: true}");
  // Under the loading screen, which covers the views.
  Graphics::SetCoveredByOverlay(true);
  const RoutineHandle preparing = camera->Start(Graphics::PrepareViewsOverFrames());
  int frames = 0;
  for (; !preparing.IsDone(); ++frames) {
    Graphics::DrawFrame();
    RunFrames(1);
  }
  EXPECT_EQ(frames, 2) << "reading the materials, compiling and letting the compiler go start a frame each";
  EXPECT_TRUE(camera->Start(Graphics::PrepareViewsOverFrames()).IsDone()) << "with nothing to compile, at once";
  floor->Get<Renderer>()->SharedMaterial()->SetKeyword("_FANCY_STUFF", true);
  EXPECT_TRUE(camera->Start(Graphics::PrepareViewsOverFrames()).IsDone()) << "and with a program that it shares";

  // Built up a part a frame, where a frame that compiled would keep the compiler and hold the programs.
  const int64_t prepared = heapInUse();
  Graphics::SetCoveredByOverlay(false);
  for (int frame = 0; !Graphics::DrawsWholeViews(); ++frame) {
    Graphics::DrawFrame();
    EXPECT_LT(heapInUse() - prepared, 3'000'000) << frame;
    RunFrames(1);
  }
}

TEST_F(Drawing, APictureOnTheDeviceHasAMapOfItsOwnThatGoesWithIt) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  const auto mapped = [] { return static_cast<int64_t>(mallinfo2().hblkhd); };
  constexpr int64_t kPictureBytes = 512 * 512 * 4;
  const auto picture = Texture::FromPixels(512, 512);
  const int64_t before = mapped();
  GpuTexture::Bind(picture.get());
  Graphics::Finish();
  EXPECT_GE(mapped() - before, kPictureBytes);
  GpuTexture::Release(*picture);
  Graphics::Finish();
  EXPECT_LT(mapped() - before, kPictureBytes);
}

TEST_F(Drawing, ASoftwareRasteriserReadsAMeshsCornersWhereTheyLie) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  if (!GpuDevice::software) GTEST_SKIP() << "a device of its own needs its copy";
  const auto held = [] {
    const auto info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
  };
  Mesh mesh;
  mesh.vertices.resize(1 << 16);
  mesh.indices = {0, 1, 2};
  mesh.Finish();
  const int64_t before = held();
  GpuGeometry::Bind(mesh);
  Graphics::Finish();
  EXPECT_LT(held() - before, static_cast<int64_t>(mesh.vertices.size() * sizeof(MeshVertex) / 8));
}

TEST_F(Drawing, AMirroredModelShowsItsFrontAndOneOutOfViewCostsNothing) {
  SpawnFromText("{scale: [-1, 1, 1], model: {plane: 8, at: [10, 1, 20], colour: black}}");
  SpawnFromText("{at: [500, 0, 0], model: {box: 1}}");
  EXPECT_EQ(SeenAt(-10, 20), kBlack);
  EXPECT_EQ(SeenAt(10, 20), kWhite);
  EXPECT_EQ(Graphics::Counts().draws, 2);
}

// A software rasteriser keeps each change of what the pixels are drawn with beside the frame's commands, and turning
// the front faces round for a mirrored model was one, and another for the model after it.
TEST_F(Drawing, ModelsMirroredInTurnHoldNoMoreOfTheFramesCommandsThanUnmirroredOnes) {
  if (kMemoryIsHeldBack) GTEST_SKIP() << "freed memory is held back under the address sanitizer";
  constexpr int kModels = 24;
  constexpr int64_t kMostBytesMore = kModels * 4 << 10;
  std::vector<Ref<SceneObject>> models;
  for (int i = 0; i < kModels; ++i) {
    models.push_back(SpawnFromText(
        fmt::format("{{at: [{}, 1, {}], model: {{box: 2, colour: black}}}}", i % 6 * 8 - 20, i / 6 * 8 - 12)));
  }
  const auto heldAfterAFrame = [] {
    RunFrames(2);
    const auto held = static_cast<int64_t>(mallinfo2().uordblks);
    EXPECT_EQ(SeenAt(-20, -12), kBlack);
    EXPECT_EQ(SeenAt(-12, -12), kBlack);
    return held;
  };
  heldAfterAFrame();  // Once before, for what the first pictures read back make.
  const int64_t unmirrored = heldAfterAFrame();
  for (int i = 1; i < kModels; i += 2) models[i]->SetLocalScale({-1, 1, 1});
  EXPECT_LT(heldAfterAFrame() - unmirrored, kMostBytesMore);
}

TEST_F(Drawing, SortingOrderBeatsDistanceAmongBlendedThings) {
  SpawnFromText("ModelRenderer: {sortingOrder: 1, mesh: {plane: 8, at: [0, 1, 0], colour: '#000000fe'}}");
  SpawnFromText("model: {plane: 8, at: [0, 2, 0], colour: '#fffffffe'}");
  EXPECT_LT(SeenAt(0, 0).r, 0.05f);
}

// A puff works out its picture rather than reading it: the same rounds, but for the softening of their edges, which
// reading a page made smaller for this small window blurs more.
TEST_F(Drawing, APuffWorkedOutLooksAsItsPictureDoes) {
  floor->SetActive(false);
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const std::string_view material : {"", ", material: {shader: PuffSprite}"}) {
    const auto puff = SpawnFromText(fmt::format(
        "{{at: [0, 10, 0], Particles: {{burst: 1, sprite: fx_puff, size: 60, speed: 0, lifetime: 9{}}}}}", material));
    RunFrames(1);
    pictures.push_back(Graphics::Capture());
    puff->SetActive(false);
  }
  int shown = 0, unlike = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Vec4 read = pictures[0]->PixelAt(x, y).ToVec4(), made = pictures[1]->PixelAt(x, y).ToVec4();
      shown += read.g > 0.5f;
      unlike += glm::distance(read, made) > 0.3f;
      EXPECT_LT(glm::distance(read, made), 0.5f) << x << ", " << y;
    }
  }
  EXPECT_GT(shown, 64 * 64 / 3);
  EXPECT_LT(unlike, 64 * 64 / 100);
}

TEST_F(Drawing, OverlappingShadowsDarkenOnceAndTheLowestQualityHasNone) {
  SpawnFromText("Environment: {sunDirection: [1, -1, 0], shadowColor: black 0.5}");
  SpawnFromText("model: {box: 6, at: [0, 20, 2], shadow: true}");
  SpawnFromText("ModelRenderer: {shadow: true, mesh: {box: 6, at: [0, 20, -2]}}");
  SpawnFromText("{scale: [-1, 1, 1], ModelRenderer: {shadow: true, mesh: {box: 6, at: [0, 20, -5]}}}");
  for (const int z : {-7, -3, 0, 4}) EXPECT_NEAR(SeenAt(20, z).r, 0.5f, 0.02f) << z;
  EXPECT_EQ(SeenAt(20, 8), kWhite);
  Graphics::SetQuality(0);
  EXPECT_EQ(SeenAt(20, 0), kWhite);
}

TEST_F(Drawing, AProjectorCastsWhatALightCameraSaw) {
  SpawnFromText("{layer: UI, model: {box: 6, at: [10, 5, 20]}}");
  camera->layers = LayerMask::Only(0);
  const auto light = SpawnFromText(R"(
    at: [0, 20, 0]
    turn: [90, 0, 0]
    Camera: {orthographic: true, orthographicSize: 30, layers: UI, clear: color, background: clear,
             replacementMaterial: {shader: Silhouette}}
    Projector: {orthographicSize: 30, material: {shader: OrrinEffects/ShadowProjector}})");
  light->Get<Camera>()->target = Texture::RenderTarget(64, 64);
  light->Get<Projector>()->material->SetTexture("_ShadowTex", light->Get<Camera>()->target);
  EXPECT_NEAR(SeenAt(10, 20).r, 0.8f, 0.02f);
  EXPECT_EQ(SeenAt(10, -20), kWhite);
}

TEST_F(Drawing, TheScanLightsTheGroundOnlyOnceItsFrontHasArrived) {
  floor->Get<Renderer>()->tint = kBlack;
  camera->effects = {Material::Create("Scan")};
  camera->effects[0]->SetFloat("_ScanUnit", 50);
  camera->effects[0]->SetFloat("_ScanDistance", 0.9f);
  EXPECT_EQ(SeenAt(0, 0), kBlack);
  camera->effects[0]->SetFloat("_ScanDistance", 1.1f);
  EXPECT_GT(SeenAt(0, 0).b, 0.5f);
}

TEST_F(Drawing, ASkyLooksTheSameAboveAndBelowItsHorizonWhereverTheViewTurns) {
  const Color top = Color::FromBytes(0x28, 0x5a, 0xe6), horizon = Color::FromBytes(0xfa, 0xc8, 0x78);
  floor->SetActive(false);
  camera->orthographic = false;
  SpawnFromText("Environment: {sky: {shader: Sky, _Top: '#285ae6', _Horizon: '#fac878'}}");
  const auto expected = [&](Vec2 screenPoint) {
    const Vec3 ray = Normalized(camera->ScreenRay(screenPoint).direction);
    const float haze = 1 - Clamp01(ray.y / 0.5f);
    return glm::mix(top.ToVec4(), horizon.ToVec4(), haze * (0.5f + 0.5f * haze));
  };
  for (const Vec3& turn : {Vec3(-20, 0, 30), Vec3(25, 40, -10), Vec3(-80, 0, 0), Vec3(85, 0, 0)}) {
    camera->Object().SetLocalEuler(turn);
    const auto picture = Graphics::Capture();
    for (int y = 2; y < 64; y += 5) {
      for (int x = 2; x < 64; x += 5) {
        const Vec4 seen = picture->PixelAt(x, y).ToVec4();
        const Vec4 wanted = expected({x + 0.5f, 63.5f - static_cast<float>(y)});
        EXPECT_LT(glm::distance(seen, wanted), 0.03f)
            << turn.x << " " << turn.y << " " << turn.z << " at " << x << ", " << y;
      }
    }
  }
}

// A roofless skylight that reaches behind the eye and a gate ahead: from within their box the sky shows through them
// alone, and from outside it wherever it is.
TEST_F(Drawing, ASkyWithOpeningsShowsThroughThemOnlyWhileTheEyeIsAmongThem) {
  const Color top = Color::FromBytes(0x28, 0x5a, 0xe6), horizon = Color::FromBytes(0xfa, 0xc8, 0x78);
  SpawnSkyWithOpenings();
  // Empty for a ray too near an opening's edge to say.
  const auto throughOpening = [](const Ray& ray) -> std::optional<bool> {
    const auto within = [](float value, float low, float high) -> std::optional<bool> {
      constexpr float kDoubt = 0.1f;
      if (value > low + kDoubt && value < high - kDoubt) return true;
      if (value < low - kDoubt || value > high + kDoubt) return false;
      return std::nullopt;
    };
    const auto both = [](std::optional<bool> a, std::optional<bool> b) -> std::optional<bool> {
      if (a == false || b == false) return false;
      if (a && b) return true;
      return std::nullopt;
    };
    std::optional<bool> skylight = false, gate = false;
    if (ray.direction.y > 0) {
      const Vec3 at = ray.At((10 - ray.origin.y) / ray.direction.y);
      skylight = both(within(at.x, -1, 1), within(at.z, -20, 40));
    }
    if (ray.direction.z > 0) {
      const Vec3 at = ray.At((30 - ray.origin.z) / ray.direction.z);
      gate = both(within(at.x, -2, 2), within(at.y, -2, 2));
    }
    if (skylight == true || gate == true) return true;
    if (skylight == false && gate == false) return false;
    return std::nullopt;
  };
  const auto sky = [&](const Ray& ray) {
    const float haze = 1 - Clamp01(Normalized(ray.direction).y / 0.5f);
    return glm::mix(top.ToVec4(), horizon.ToVec4(), haze * (0.5f + 0.5f * haze));
  };
  for (const Vec3& eye : {Vec3(0), Vec3(0, 20, 0)}) {
    camera->Object().SetPosition(eye);
    for (const Vec3& turn : {Vec3(-60, 0, 0), Vec3(-89, 0, 0), Vec3(-10, 5, 0), Vec3(-30, 170, 20)}) {
      camera->Object().SetLocalEuler(turn);
      const auto picture = Graphics::Capture();
      int seenThrough = 0;
      for (int y = 1; y < 64; y += 3) {
        for (int x = 1; x < 64; x += 3) {
          const Ray ray = camera->ScreenRay({x + 0.5f, 63.5f - static_cast<float>(y)});
          const std::optional<bool> through = eye.y > 10 ? true : throughOpening(ray);
          if (!through) continue;
          seenThrough += *through;
          const Vec4 wanted = *through ? sky(ray) : horizon.ToVec4();
          EXPECT_LT(glm::distance(picture->PixelAt(x, y).ToVec4(), wanted), 0.03f)
              << eye.y << " " << turn.x << " " << turn.y << " " << turn.z << " at " << x << ", " << y;
        }
      }
      EXPECT_GT(seenThrough, 0) << turn.x << " " << turn.y;
    }
  }
}

// Clouds show only where the sky does: under a roof, within what bounds its openings in view, and nowhere while none
// is; from outside the openings' box, wherever they are.
TEST_F(Drawing, CloudsUnderOpeningsAreDrawnOnlyWhereTheOpeningsInViewReach) {
  const Color horizon = Color::FromBytes(0xfa, 0xc8, 0x78), cloud = Color::FromBytes(0xff, 0, 0);
  SpawnSkyWithOpenings("{plane: 100, axis: -y, at: [0, 50, 0], colour: '#ff0000', glow: 1}");
  const auto isCloud = [&](Color seen) { return glm::distance(seen.ToVec4(), cloud.ToVec4()) < 0.03f; };
  struct View {
    Vec3 eye, turn;
    /// Whether clouds show over the skylight, which looks like a strip down the middle from beneath, and beside it.
    bool clouds, beyondTheStrip;
  };
  for (const View& view : {View{Vec3(0), Vec3(-90, 0, 0), true, false}, View{Vec3(0), Vec3(-10, 90, 0), false, false},
                           View{Vec3(0, 20, 0), Vec3(-90, 0, 0), true, true}}) {
    camera->Object().SetPosition(view.eye);
    camera->Object().SetLocalEuler(view.turn);
    const auto picture = Graphics::Capture();
    int clouds = 0;
    for (int y = 1; y < 64; y += 2) {
      for (int x = 1; x < 64; x += 2) {
        const Color seen = picture->PixelAt(x, y);
        clouds += isCloud(seen);
        // The strip spans 2 units of 10 above the eye, some 12 columns about the middle.
        const bool beside = x < 24 || x > 40, within = x > 27 && x < 37;
        if (beside && !view.beyondTheStrip) {
          EXPECT_LT(glm::distance(seen.ToVec4(), horizon.ToVec4()), 0.03f) << view.turn.y << " at " << x << ", " << y;
        }
        if (within && view.clouds) EXPECT_TRUE(isCloud(seen)) << view.turn.y << " at " << x << ", " << y;
      }
    }
    if (view.beyondTheStrip) EXPECT_EQ(clouds, 32 * 32);
    if (!view.clouds) EXPECT_EQ(clouds, 0);
  }
}

TEST_F(Drawing, FogCoversWhatLiesBeyondItsStartThoughTheSameModelComesNearer) {
  SpawnFromText("Environment: {fog: true, fogStart: 45, fogEnd: 55, fogColor: black}");
  camera->orthographic = false;
  floor->SetActive(false);
  // The floor lies 50 away, and the boxes' tops 20.
  SpawnFromText("model: [{plane: 100, glow: 1}, {box: 6, at: [5, 27, 0], glow: 1}]");
  SpawnFromText("model: {box: 6, at: [-5, 27, 0], glow: 1}");
  EXPECT_NEAR(SeenAt(0, 20).r, 0.5f, 0.02f);
  EXPECT_EQ(SeenAt(14, 0), kWhite);
  EXPECT_EQ(SeenAt(-14, 0), kWhite);
}

TEST_F(Drawing, AFacetedModelLooksAsItWouldWithItsCornersBlended) {
  SpawnFromText("Environment: {fog: true, fogStart: 40, fogEnd: 60, fogColor: '#3060a0'}");
  camera->orthographic = false;
  floor->SetActive(false);
  // Fogged from the boxes' tops, 20 away, to all but the farthest of the floor.
  const Ref<ModelRenderer> model =
      SpawnFromText(
          "model: [{plane: 100, colour: '#c08040'}, {box: 6, at: [5, 27, 0], turn: [30, 40, 0], colour: '#40c080'},"
          "        {box: 4, at: [-6, 20, 3], turn: [0, 20, 50], colour: '#8040c0', glow: 0.3}]")
          ->Get<ModelRenderer>();
  ASSERT_TRUE(model->mesh->Faceted());
  const auto faceted = Graphics::Capture();

  // One triangle out of sight whose corners differ has the whole model drawn with its corners blended.
  auto blended = std::make_shared<Mesh>();
  blended->vertices = model->mesh->vertices;
  blended->indices = model->mesh->indices;
  const auto first = static_cast<uint32_t>(blended->vertices.size());
  for (const Vec3& corner : {Vec3(0, 100, 0), Vec3(1, 100, 0), Vec3(0, 100, 1)}) {
    blended->vertices.push_back({corner, Normalized(corner), kWhite, 0});
  }
  blended->indices.insert(blended->indices.end(), {first, first + 1, first + 2});
  blended->Finish();
  ASSERT_FALSE(blended->Faceted());
  model->mesh = blended;
  const auto smooth = Graphics::Capture();
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      EXPECT_LT(glm::distance(faceted->PixelAt(x, y).ToVec4(), smooth->PixelAt(x, y).ToVec4()), 1.5f / 255)
          << x << ", " << y;
    }
  }
}

// Clears are carried out only once something is drawn on or shows what they wiped.
TEST_F(Drawing, WhatACameraClearsIsClearWhenItIsDrawnOnOrShown) {
  // A second camera wipes the depth that the floor left, so what lies below the floor shows.
  camera->layers = ~LayerMask::Only(LayerNamed("UI"));
  SpawnFromText("{layer: UI, model: {box: 6, at: [0, -20, 0], colour: black}}");
  SpawnFromText(R"(
    at: [0, 50, 0]
    turn: [90, 0, 0]
    Camera: {depth: 1, clear: depth, layers: UI, orthographic: true, orthographicSize: 32})");
  EXPECT_EQ(SeenAt(0, 0), kBlack);
  EXPECT_EQ(SeenAt(10, 0), kWhite);

  // A camera that draws nothing into its texture leaves it its background, frame after frame.
  const auto film = SpawnFromText("Camera: {clear: color, background: '#ff0000', layers: []}")->Get<Camera>();
  film->target = Texture::RenderTarget(8, 8);
  const auto shown = SpawnFromText("{Canvas: {}, /Film: {rect: {size: 100}, TextureImage: {}}}");
  shown->Child("Film")->Get<TextureImage>()->texture = film->target;
  EXPECT_EQ(SeenAt(0, 0), Color::FromHex(0xff0000));
  film->background = Color::FromHex(0x00ff00);
  Graphics::DrawFrame();
  EXPECT_EQ(SeenAt(0, 0), Color::FromHex(0x00ff00));
}

TEST_F(Drawing, ACameraLimitedToAnAreaOfTheScreenDrawsAndCostsOnlyThereAndTheNextDrawsWhole) {
  camera->clear = ClearMode::Color;
  camera->background = Color::FromHex(0xff0000);
  camera->layers = ~LayerMask::Only(LayerNamed("UI"));
  // From the lower left, in pixels: world x from -0.5 to 16, z from 1 to 17. The half pixel is drawn whole, and no
  // smoothing blurs the edges.
  Graphics::SetQuality(2);
  camera->screenArea = Rect{31.5f, 32, 16.5f, 16};
  SpawnFromText("{layer: UI, model: {box: 4, at: [-20, 0, -20], colour: black}}");
  for (const int z : {12, -12}) SpawnFromText(fmt::format("model: {{box: 4, at: [8, 0, {}], colour: black}}", z));
  SpawnFromText(R"(
    at: [0, 50, 0]
    turn: [90, 0, 0]
    Camera: {depth: 1, clear: depth, layers: UI, orthographic: true, orthographicSize: 32})");
  for (const auto [x, z] : {std::pair{8, 8}, {-1, 8}, {15, 16}}) EXPECT_EQ(SeenAt(x, z), kWhite) << x << ", " << z;
  for (const auto [x, z] : {std::pair{-2, 8}, {16, 8}, {8, 0}, {8, 17}, {20, -20}}) {
    EXPECT_EQ(SeenAt(x, z), Color::FromHex(0xff0000)) << x << ", " << z;
  }
  EXPECT_EQ(SeenAt(-20, -20), kBlack);
  EXPECT_EQ(SeenAt(8, 12), kBlack);
  EXPECT_EQ(Graphics::Counts().draws, 3) << "the box outside the area costs nothing";

  camera->screenArea.reset();
  EXPECT_EQ(SeenAt(20, -20), kWhite);
  EXPECT_EQ(SeenAt(8, -12), kBlack);
}

TEST_F(Drawing, AViewThatStandsStillIsShownFromACopyUntilSomethingInItMoves) {
  Graphics::SetQuality(2);
  camera->clear = ClearMode::Color;
  const Ref<SceneObject> box = SpawnFromText("model: {box: 4, colour: black}");
  SpawnFromText("Environment: {clouds: {shapes: [{box: 1}]}}");
  const auto pixels = [](const std::shared_ptr<Texture>& picture) {
    return std::vector<uint8_t>(picture->Pixels().begin(), picture->Pixels().end());
  };
  const auto trianglesDrawn = [] {
    Graphics::DrawFrame();
    return Graphics::Counts().triangles;
  };
  const std::vector<uint8_t> drawn = pixels(Graphics::Capture());
  const int triangles = Graphics::Counts().triangles;
  EXPECT_GT(triangles, 12);
  // Drawn once more from the same, and kept; then shown from what was kept. The picture that keeps it is a new
  // texture, which may change what a view shows, so the first keeps it a frame later.
  const auto stands = [&] {
    for (int frame = 0; frame < 4; ++frame) {
      if (trianglesDrawn() == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(stands());
  EXPECT_EQ(pixels(Graphics::Capture()), drawn);
  EXPECT_EQ(Graphics::Counts().triangles, 0);

  // The sky's turn moves its clouds: by a fraction of a pixel the copy stands, by more the view is drawn anew.
  camera->orthographic = false;
  EXPECT_TRUE(stands());
  Environment::CurrentAtmosphere().skyAngle += 0.001f;
  EXPECT_EQ(trianglesDrawn(), 0);
  Environment::CurrentAtmosphere().skyAngle += 5;
  EXPECT_EQ(trianglesDrawn(), triangles);

  box->SetPosition({10, 0, 0});
  EXPECT_EQ(trianglesDrawn(), triangles);
  EXPECT_EQ(SeenAt(10, 0), kBlack);
  EXPECT_EQ(SeenAt(0, 0), kWhite);
}

TEST_F(Drawing, ChangingAnOwnMaterialLeavesItsSharersAlone) {
  const auto other = floor->Instantiate()->Get<Renderer>();
  other->SetSharedMaterial(floor->Get<Renderer>()->SharedMaterial());
  other->Object().SetPosition({60, 1, 0});
  floor->Get<Renderer>()->OwnMaterial()->SetColor(kBlack);
  EXPECT_EQ(SeenAt(0, 0), kBlack);
  EXPECT_EQ(SeenAt(20, 0), kWhite);
}

}  // namespace
}  // namespace engine
