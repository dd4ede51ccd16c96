// Draws one template, scene or model into a picture.

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "tools/preview/stage.h"

namespace {

using engine::Graphics;

constexpr float kFrameSeconds = 1.0f / 60;

struct Options {
  std::string resource, picture, clip;
  std::optional<float> seconds;
  std::array<int, 2> size{640, 1136};
  std::vector<float> from, at;
  std::optional<float> fieldOfView;
  std::vector<std::string> extras;
  bool bench = false;
};

void Describe(CLI::App& app, Options& options) {
  app.add_option("resource", options.resource, "A template, scene or model")->required();
  app.add_option("picture", options.picture, "The PNG file to write")->required();
  app.add_option("--clip", options.clip, "A clip or animator state to hold at --time");
  app.add_option("--time", options.seconds, "Seconds into the clip, or else seconds to run before the picture");
  app.add_option("--size", options.size, "WxH")->delimiter('x');
  app.add_option("--from", options.from, "Where the camera stands: x,y,z")->delimiter(',')->expected(3);
  // Exactly three values are demanded, which Point relies on when it indexes them.
  app.add_option("--at", options.at, "What it looks at: x,y,z")->delimiter(',')->expected(3);
  app.add_option("--fov", options.fieldOfView, "Its field of view");
  app.add_option("--with", options.extras, "Further resources to show, such as the field behind a target");
  app.add_flag("--bench", options.bench, "Also time the frame against a full-screen quad");
}

std::optional<engine::Vec3> Point(const std::vector<float>& values) {
  // An option that was not given leaves the choice to preview::Frame, as an empty optional.
  return values.empty() ? std::nullopt : std::optional(engine::Vec3(values[0], values[1], values[2]));
}

void RunFor(float seconds) {
  // The bound is included, so 0 seconds still run one frame and 1 second runs 61.
  for (int frame = 0; frame <= engine::RoundToInt(seconds / kFrameSeconds); ++frame) {
    engine::Application::RunFrame(kFrameSeconds);
  }
}

double MedianMilliseconds(void (*draw)()) {
  // An odd number of samples has a true middle, index 30 once sorted, and a few slow frames do not
  // shift it as they would a mean.
  std::array<double, 61> times;
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    // Waits for the drawing to end, so that the time covers more than handing over the commands.
    Graphics::Finish();
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void Draw(const Options& options) {
  // Long enough for a panel to have popped in.
  constexpr float kSettleSeconds = 1;
  const engine::Window window({.width = options.size[0], .height = options.size[1], .offscreen = true});
  Graphics::SetDrawsEveryFrame(false);
  // Seeded before anything is staged, so that chance plays out alike in each run.
  engine::Random::Seed(1);
  for (const std::string& extra : options.extras) preview::Stage(extra);
  const auto subject = preview::Stage(options.resource);
  // With a clip, --time picks the moment to hold, 0 if not given, and only one frame runs below.
  // Without one it is how long to run before the picture.
  if (!options.clip.empty()) preview::HoldClip(*subject, options.clip, options.seconds.value_or(0));
  preview::Frame(*subject, {Point(options.from), Point(options.at), options.fieldOfView});
  RunFor(options.clip.empty() ? options.seconds.value_or(kSettleSeconds) : 0);

  Graphics::SaveScreenshot(options.picture);
  // Read before the benchmark, which draws many more frames, so the counts belong to the picture.
  const engine::DrawCounts counts = Graphics::Counts();
  if (options.bench) {
    fmt::print("frame {:.2f} ms, reference {:.2f} ms\n", MedianMilliseconds(Graphics::DrawFrame),
               MedianMilliseconds(Graphics::DrawReferenceFrame));
  }
  fmt::print("{}: {} triangles in {} draws\n", options.picture, counts.triangles, counts.draws);
  engine::Application::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws one template, scene or model");
  Options options;
  Describe(app, options);
  // Returns from main by itself on wrong arguments or a request for help.
  CLI11_PARSE(app, argc, argv);

  bool failed = false;
  const engine::LogListener errors(
      [&](engine::LogLevel level, std::string_view) { failed |= level >= engine::LogLevel::Error; });
  engine::Guarded(nullptr, [&] { Draw(options); });
  return failed ? 1 : 0;
}
