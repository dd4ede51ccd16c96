/*
 * Runs the game frame by frame on a simulated clock and feeds it touches and keys, so that a
 * script can play it. Input and waiting both end in RunFrames, which alone advances the game until
 * Shot hands it to a player. Scripts name widgets by label or path; PointOf turns such a name into
 * a screen point, AwaitPoint waits for that point to stand still, and Press, MoveTo and Release
 * share `finger` as the last place touched. A wait that runs out takes a picture and throws a
 * Failure describing the screen. Boot must come before anything that needs the game, and Quit
 * before the data folder is removed.
 */
#include "tools/playtest/session.h"

#include <cctype>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_page.h"
#include "engine/routine/time.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/widget/control.h"
#include "engine/widget/graphic.h"
#include "engine/widget/text.h"
#include "game/core/start_game.h"
#include "game/core/tasks/async_task.h"
#include "game/data/features/contrast_test.h"
#include "game/services/local_sdk/advert_card.h"
#include "game/ui/kit/language_label.h"

namespace playtest {
namespace {

using com::tessro::AdvertCard;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

constexpr double kStartOfPlay = 1767268800;  // 2026-01-01 12:00 UTC
constexpr std::string_view kLoginButton = "Login";
constexpr int kFramesOfATap = 2;

// Belongs to the process and not to a Session: once set it stays set, so a second session that
// tries to boot fails.
bool gameStarted = false;
// At 60 frames a second this lets through a drift of just under 120 pixels a second, so a gently
// swaying button still counts as still.
constexpr float kStillPixelsPerFrame = 2;

// Position and covering widgets are not looked at here; whether a touch gets through is for Reach
// to tell.
bool IsVisible(const engine::Text& text) {
  if (!text.IsRunning() || text.text.empty() || text.colour.a <= 0 || text.Object().WorldScale().x == 0) return false;
  // The walk starts at the text's own object, and one group with no alpha anywhere above is enough
  // to hide it.
  for (Ref<SceneObject> above = &text.Object(); above; above = above->Parent()) {
    if (const auto group = above->Get<engine::GroupAlpha>(); group && group->alpha <= 0) return false;
  }
  return true;
}

std::vector<Ref<engine::Text>> VisibleTexts() {
  auto texts = engine::Scenes::FindAll<engine::Text>();
  std::erase_if(texts, [](const Ref<engine::Text>& text) { return !IsVisible(*text); });
  return texts;
}

/// Reads a text's first byte at `offset` as a letter of a word that goes on before it.
bool InsideAWord(std::string_view text, int offset) {
  const auto letter = [](unsigned char c) { return std::isalnum(c) || c >= 0x80; };
  // With "Settings" broken at offset 3, both neighbours are letters and the word is cut; after a
  // space the left one is not. Bytes from 0x80 belong to UTF-8 characters beyond ASCII. A
  // character that opens with 0xe0 or more takes three or four bytes, as Chinese ones do, and may
  // start a line anywhere, so it is not reported.
  return offset > 0 && offset < std::ssize(text) && letter(text[offset - 1]) && letter(text[offset]) &&
         static_cast<unsigned char>(text[offset]) < 0xe0;
}

/// The screen boxes of a text's lines, trimmed to the height of their capitals.
std::vector<engine::Rect> InkOf(engine::Text& text) {
  std::vector<engine::Rect> lines;
  for (const engine::Text::GlyphBox& glyph : text.GlyphBoxes()) {
    if (glyph.box.width <= 0 || text.text[glyph.offset] == ' ') continue;
    // A glyph box 40 high loses 10 at the top and 10 at the bottom, which leaves 20.
    const float trim = glyph.box.height * 0.25f;
    const engine::Vec3 low = text.Object().PointToWorld({glyph.box.x, glyph.box.y + trim, 0});
    const engine::Vec3 high =
        text.Object().PointToWorld({glyph.box.x + glyph.box.width, glyph.box.y + glyph.box.height - trim, 0});
    // A mirrored or turned object can swap the corners, so the box is rebuilt from the smaller
    // coordinates and absolute sizes.
    const engine::Rect box{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                           std::abs(high.y - low.y)};
    // New lines start as a point at this glyph's corner. Starting from zeros would stretch the
    // union below to the origin.
    if (std::ssize(lines) <= glyph.line) lines.resize(glyph.line + 1, {box.x, box.y, 0, 0});
    engine::Rect& line = lines[glyph.line];
    const Vec2 min = glm::min(line.Min(), box.Min()), max = glm::max(line.Max(), box.Max());
    line = {min.x, min.y, max.x - min.x, max.y - min.y};
  }
  // Lines without ink go, so from here an index no longer equals the line number.
  std::erase_if(lines, [](const engine::Rect& line) { return line.width <= 0; });
  return lines;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float up = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  // Slight contact is allowed: boxes 20 and 30 high must share more than 6 in height and more than
  // 1 in width. Boxes that lie apart give a negative share and fail as well.
  return across > 1 && up > std::min(a.height, b.height) * 0.3f;
}

/// Whether two objects belong to one widget: they meet within a few steps up.
bool Near(const SceneObject& a, const SceneObject& b) {
  constexpr int kSteps = 3;
  int step = 0;
  for (const SceneObject* above = &a; above && step <= kSteps; above = above->Parent().Get(), ++step) {
    int other = 0;
    for (const SceneObject* up = &b; up && other <= kSteps; up = up->Parent().Get(), ++other) {
      // The first object met is the nearest common ancestor. If it is one of the two, one text
      // sits inside the other, and that pair does not count. Siblings meet after one step each.
      if (up == above) return up != &a && up != &b;
    }
  }
  return false;
}

/// Names each visible text that breaks a word or runs into a neighbouring text, so that a picture's cramped labels
/// can be found without looking for them.
void ReportCrampedTexts(std::string_view shot) {
  const std::vector<Ref<engine::Text>> texts = VisibleTexts();
  // Runs parallel to `texts`: each text adds an entry, even an empty one, so that the pair loop
  // can use one index for both.
  std::vector<std::vector<engine::Rect>> inks;
  for (const Ref<engine::Text>& text : texts) {
    inks.push_back(InkOf(*text));
    if (std::ranges::any_of(text->LineStarts(), [&](int at) { return InsideAWord(text->text, at); })) {
      // Findings are only printed; they do not fail the playtest.
      fmt::print("cramped {}: \"{}\" of {} breaks a word\n", shot, text->PlainText(), text->Object().Path());
    }
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (!Near(texts[i]->Object(), texts[j]->Object())) continue;
      const bool meet = std::ranges::any_of(inks[i], [&](const engine::Rect& a) {
        return std::ranges::any_of(inks[j], [&](const engine::Rect& b) { return Overlap(a, b); });
      });
      if (meet) {
        fmt::print("cramped {}: \"{}\" of {} runs into \"{}\"\n", shot, texts[i]->PlainText(),
                   texts[i]->Object().Path(), texts[j]->PlainText());
      }
    }
  }
}

std::optional<Vec2> Reach(const SceneObject& widget) {
  const auto control = widget.Get<engine::Control>();
  // A widget without a Control is judged by the pointer test alone, while a control that is not
  // usable is out of reach even when nothing covers it.
  return control && !control->IsUsable() ? std::nullopt : engine::Pointer::ReachablePoint(widget);
}

}  // namespace

void Expect(bool condition, std::string_view expectation) {
  if (!condition) throw Failure(fmt::format("expected that {}", expectation));
}

// The member order matters. `options` comes first because `ownsDataFolder` reads it before the
// body fills in a folder name, and `errors` comes before the listener that counts into it.
Session::Session(Options given)
    : options(std::move(given)),
      ownsDataFolder(options.dataFolder.empty()),
      errorCounter([this](engine::LogLevel level, std::string_view) { errors += level >= engine::LogLevel::Error; }) {
  engine::Device::SetIdentity(GameIdentity());
  if (ownsDataFolder) options.dataFolder = std::filesystem::temp_directory_path() / ("brightvale-" + engine::NewGuid());
  std::filesystem::create_directories(options.dataFolder);
  engine::SetDataFolder(options.dataFolder);
  // A temporary folder is deleted at the end, so its writes need not be forced to disk.
  engine::SetFlushToDisk(!ownsDataFolder);
  engine::Device::Facts().language = options.language;
  // A fixed start and zone give repeated runs the same dates; from here RunFrames moves the clock.
  engine::WallClock::Set(kStartOfPlay);
  engine::WallClock::SetZoneOffset(0);
}

// Quit comes first so that the game has stopped and its worker is idle before their files go. The
// error code keeps a failed removal from throwing out of the destructor. A folder named by the
// caller is left in place.
Session::~Session() {
  Quit();
  std::error_code ignored;
  if (ownsDataFolder) std::filesystem::remove_all(options.dataFolder, ignored);
}

void Session::StartEngine() {
  if (std::exchange(engineStarted, true)) return;
  engine::Random::Seed(options.seed);
  engine::Screen::SetSize(options.width, options.height);
  // With no pictures and no player wanted, `window` stays null, which PollWindow checks for.
  if (options.shotsFolder.empty() && !options.drawEveryFrame && !options.byHand) return;
  window = std::make_unique<engine::Window>(
      engine::WindowOptions{"Brightvale playtest", options.width, options.height, !options.byHand, true});
  engine::Graphics::SetDrawsEveryFrame(options.drawEveryFrame);
}

void Session::Boot() {
  // `booted` is already true during the wait below, so RunFrames also waits for the worker while
  // the game is loading.
  if (std::exchange(booted, true)) return;
  Expect(!std::exchange(gameStarted, true),
         "the game is started once in a process, since it keeps its state in statics");
  StartEngine();
  for (const int feature : options.featuresOn) corvane::ContrastTest::OverrideFeature(feature, true);
  for (const int feature : options.featuresOff) corvane::ContrastTest::OverrideFeature(feature, false);
  StartGame();
  WaitUntil("the login button", [this] { return CanTap(kLoginButton); });
}

bool Session::HasStartedTheGame() { return gameStarted; }

void Session::LogIn() {
  Boot();
  Tap(kLoginButton);
}

void Session::Quit() {
  // Clearing the flag makes the destructor's call do nothing after an explicit Quit.
  if (!std::exchange(engineStarted, false)) return;
  engine::Application::Shutdown();
  if (booted) Qel::Util::AsyncTask::Instance().WaitUntilIdle();
  // The window goes last, after the engine that draws into it has shut down.
  window.reset();
}

void Session::PollWindow() {
  Expect(window != nullptr, "the game has a window");
  window->PollEvents();
}

void Session::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock takes the same step as the frame, so calendar time and game time stay together
    // however slowly the frames run.
    engine::WallClock::Advance(kFrameSeconds);
    const auto start = std::chrono::steady_clock::now();
    engine::Application::RunFrame(kFrameSeconds);
    lastFrameMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (booted) Qel::Util::AsyncTask::Instance().WaitUntilIdle();  // Or runs would differ by the worker's speed.
    engine::SpritePage::FinishReading();
    // Runs after the worker is idle, so the callback finds the frame's background work finished.
    if (afterFrame) afterFrame();
  }
}

// Rounded to whole frames: 0.1 seconds are 6, and less than half a frame is none.
void Session::RunSeconds(float seconds) { RunFrames(engine::RoundToInt(seconds / kFrameSeconds)); }

bool Session::RunUntil(const std::function<bool()>& done, float maxSeconds) {
  // The condition is asked before the first frame, so one that already holds costs no time, and
  // once more after the last. Ten seconds are at most 600 frames.
  for (int framesLeft = engine::RoundToInt(maxSeconds / kFrameSeconds); !done(); --framesLeft) {
    if (framesLeft <= 0) return false;
    RunFrames();
  }
  return true;
}

void Session::WaitUntil(std::string_view what, const std::function<bool()>& done, float maxSeconds) {
  if (RunUntil(done, maxSeconds)) return;
  // By hand, Shot does not return: it throws PlayerLeft when the window closes, and that ends the
  // playtest instead of the Failure.
  Shot("failure");
  throw Failure(fmt::format("waited {} s in vain for {}; {}", maxSeconds, what, DescribeScreen()));
}

void Session::WaitForScene(std::string_view name, float maxSeconds) {
  const auto arrived = [&] { return engine::Scenes::IsLoaded(name) && !engine::Scenes::IsLoading(); };
  WaitUntil(fmt::format("the scene '{}'", name), arrived, maxSeconds);
}

void Session::WaitToSee(std::string_view text, float maxSeconds) {
  WaitUntil(fmt::format("the text '{}'", text), [&] { return Sees(text); }, maxSeconds);
}

namespace {

/// What a player in the device's language reads for these English words.
std::vector<std::string> WordingsOf(std::string_view english) {
  std::vector<std::string> wordings = FindTranslations(english);
  // Words that the table lacks, such as the number "120", are looked for as they stand.
  if (wordings.empty()) wordings.emplace_back(english);
  return wordings;
}

}  // namespace

bool Session::Sees(std::string_view wanted) const {
  std::vector<std::string> wordings = WordingsOf(wanted);
  for (std::string& wording : wordings) wording = engine::ToLower(wording);
  return std::ranges::any_of(VisibleTexts(), [&](const Ref<engine::Text>& text) {
    const std::string shown = engine::ToLower(text->PlainText());
    return std::ranges::any_of(wordings, [&](const std::string& wording) {
      // A plain wording may be part of a longer text, while one with placeholders has to match the
      // whole.
      return engine::Contains(wording, "{") ? ReadsAs(shown, wording) : engine::Contains(shown, wording);
    });
  });
}

std::optional<Vec2> Session::PointOf(std::string_view widget) const {
  const std::string_view name = widget.substr(widget.rfind('/') + 1);
  const std::string ending = "/" + std::string(widget);
  const std::vector<std::string> labels = WordingsOf(widget);
  for (const Ref<engine::RectTransform>& rect : engine::Scenes::FindAll<engine::RectTransform>()) {
    Ref<SceneObject> match;
    const auto text = rect->Get<engine::Text>();
    // "Shop/Buy" looks for the name "Buy" and a path ending in "/Shop/Buy". The added slash keeps
    // "WorkShop/Buy" out and lets an object at the root match by its bare name.
    if (rect->Object().Name() == name && ("/" + rect->Object().Path()).ends_with(ending)) {
      match = &rect->Object();
    } else if (text && IsVisible(*text) && std::ranges::any_of(labels, [&](const std::string& label) {
                 return engine::EqualsIgnoringCase(text->PlainText(), label);
               })) {
      // A label stands for the control around it; text outside any control is passed over.
      if (const auto control = text->Object().GetInParents<engine::Control>()) match = &control->Object();
    }
    // A match that cannot be reached does not end the search, since a later widget may share its
    // name or label.
    if (const auto point = match ? Reach(*match) : std::nullopt) return point;
  }
  return std::nullopt;
}

std::vector<Ref<SceneObject>> Session::Tappable() const {
  std::vector<Ref<SceneObject>> widgets;
  for (const Ref<engine::Control>& control : engine::Scenes::FindAll<engine::Control>()) {
    if (Reach(control->Object())) widgets.emplace_back(&control->Object());
  }
  return widgets;
}

std::string Session::DescribeScreen() const {
  std::vector<std::string> texts, controls;
  for (const Ref<engine::Text>& text : VisibleTexts()) texts.push_back(text->PlainText());
  for (const Ref<SceneObject>& control : Tappable()) controls.push_back(control->Name());
  return fmt::format("scene '{}' shows [{}] and offers [{}]", engine::Scenes::ActiveName(), engine::Join(texts, " | "),
                     engine::Join(controls, ", "));
}

Vec2 Session::AwaitPoint(std::string_view what, const std::function<std::optional<Vec2>()>& find, float maxSeconds) {
  constexpr int kStillFrames = 3;
  std::optional<Vec2> point;
  int stillFrames = 0;
  const auto settled = [&] {
    const std::optional<Vec2> before = std::exchange(point, find());
    // The first look has nothing to compare with, so a widget at rest takes four looks, with three
    // frames between them. Losing the widget or seeing it move starts the count again.
    stillFrames = point && before && glm::distance(*point, *before) < kStillPixelsPerFrame ? stillFrames + 1 : 0;
    return stillFrames >= kStillFrames;
  };
  WaitUntil(fmt::format("'{}' to come within reach", what), settled, maxSeconds);
  // Has a value here, because `settled` needs one and WaitUntil throws otherwise.
  return *point;
}

void Session::Tap(std::string_view widget, float maxSeconds) {
  TapAt(AwaitPoint(widget, [&] { return PointOf(widget); }, maxSeconds));
}

void Session::TapObject(Ref<SceneObject> widget, float maxSeconds) {
  TapAt(AwaitPoint(widget->Path(), [&] { return Reach(*widget); }, maxSeconds));
}

void Session::TapTwice(std::string_view widget) {
  Tap(widget);
  // Goes straight to the last point without waiting for the widget to stand still, or the second
  // touch would come too late to count as quick.
  TapAt(finger);
}

void Session::TapAt(Vec2 point) {
  Press(point);
  // Press has already run one of the frames.
  RunFrames(kFramesOfATap - 1);
  Release();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  // The default 0.3 seconds make 18 moves, the last one exactly at `to`. At least one step keeps
  // the division below valid for a drag of no duration.
  const int steps = std::max(engine::RoundToInt(seconds / kFrameSeconds), 1);
  Press(from);
  for (int step = 1; step <= steps; ++step) MoveTo(engine::Lerp(from, to, static_cast<float>(step) / steps));
  Release();
}

void Session::Press(Vec2 point) {
  engine::InputFeed::FingerDown(0, finger = point);
  RunFrames();
}

void Session::MoveTo(Vec2 point) {
  engine::InputFeed::FingerMove(0, finger = point);
  RunFrames();
}

void Session::Release() {
  engine::InputFeed::FingerUp(0, finger);
  RunFrames();
}

void Session::PressEscape() {
  // Down and up each get a frame of their own, so the game sees two separate changes.
  for (const bool down : {true, false}) {
    engine::InputFeed::KeyChange(engine::Key::Escape, down);
    RunFrames();
  }
}

void Session::WatchAdvert() {
  constexpr int kFramesForItsAnswers = 5;
  WaitUntil("an advert", [] { return AdvertCard::IsShowing(); });
  WaitUntil("the advert's end", [] { return !AdvertCard::IsShowing(); });
  RunFrames(kFramesForItsAnswers);
}

void Session::SkipAdvert() {
  WaitUntil("an advert", [] { return AdvertCard::IsShowing(); });
  Tap("Skip");
  RunSeconds(0.1f);
}

// A plain product, so it serves for distances too: on a screen 960 high, At(0, 0.25f) is 240
// pixels upwards.
Vec2 Session::At(float x, float y) const { return engine::Screen::Size() * Vec2(x, y); }

void Session::Shot(std::string_view name) {
  if (!options.shotsFolder.empty()) {
    engine::Graphics::SaveScreenshot(options.shotsFolder / (std::string(name) + ".png"));
    ReportCrampedTexts(name);
  }
  if (!options.byHand) return;
  engine::Graphics::SetDrawsEveryFrame(true);
  engine::Mixer::OpenDevice();
  // From here the clock follows the real length of each frame instead of the fixed step.
  window->Run([] { engine::WallClock::Advance(engine::Time::UnscaledDelta()); });
  // The rest of the script must not go on acting in a game that the player has finished.
  throw PlayerLeft();
}

}  // namespace playtest
