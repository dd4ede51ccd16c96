/*
 * Runs a load and playback test over the listed effect templates, in a routine spread over many
 * frames. OnCreate schedules BeginTest, which finds or makes the tool object and calls
 * BeginEffectTest; that lists the names and starts AnalyzeEffects. For a template that loads, the
 * routine lets CountParts, Create, Play and Measure work in that order on the report behind
 * mTempReport. OnFrame meanwhile keeps the frame rate that Measure reads, and has the table
 * written once mAnalyzeCount has come down to 0.
 */
#include "game/devtools/profiler/test_practice_system_tool.h"

#include <chrono>

#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/platform/folders.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/effects/particles.h"
#include "engine/render/renderer.h"
#include "engine/routine/time.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/scene/scenes.h"
#include "game/core/game.h"
#include "game/devtools/profiler/data_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

float MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

}  // namespace

ENGINE_REGISTER(TestPracticeSystemTool, BeginEffectTest, PrintReport2Excel);

void TestPracticeSystemTool::OnCreate() {
  // The lambda goes through the static BeginTest, so the analysis runs on the tool of kToolObject
  // even when this one sits on another object.
  corvane::Game::DelayedCall(this, [] { BeginTest(); }, kBeginDelay);
}

void TestPracticeSystemTool::BeginTest() {
  auto holder = engine::Scenes::Find(kToolObject);
  if (!holder) holder = engine::SceneObject::Create(std::string(kToolObject));
  holder->GetOrAdd<TestPracticeSystemTool>()->BeginEffectTest();
}

void TestPracticeSystemTool::BeginEffectTest() {
  // A tool on an object of another name makes a second one, whose own start would begin the analysis again.
  if (begun) return;
  begun = true;
  GetAllFiles();
  Start(AnalyzeEffects());
}

void TestPracticeSystemTool::GetAllFiles() {
  const std::string folder = mEffectPrefab + "/";
  for (const std::string& path : engine::Resources::List({}, folder)) {
    const std::string file = path.substr(path.rfind('/') + 1);
    // Cuts at the first dot, so "Smoke.prefab" gives "Smoke". Names are appended, so a second call
    // would enter them twice.
    if (!file.ends_with(".meta")) mEffectNames.push_back(file.substr(0, file.find('.')));
  }
}

std::vector<std::shared_ptr<engine::Material>> TestPracticeSystemTool::CountParts(const engine::SceneObject& effect) {
  EffectReport& report = *mTempReport;
  report.totalPsCount = static_cast<int>(effect.GetAllInChildren<engine::Particles>(engine::Inactive::Include).size());
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (const auto& renderer : effect.GetAllInChildren<engine::Renderer>()) {
    const auto material = renderer->GivenMaterial().Shared();
    if (!material || std::ranges::find(materials, material) != materials.end()) continue;
    materials.push_back(material);
    if (renderer->IsEnabled()) ++report.activeRenderCount;
  }
  report.materialCount = static_cast<int>(materials.size());
  return materials;
}

void TestPracticeSystemTool::Create(const engine::ObjectTemplate& effect) {
  const auto start = Clock::now();
  for (int i = 0; i < mCreateCount; ++i) {
    const auto copy = effect.Instantiate();
    if (!copy->IsActive()) copy->SetActive(true);
    copy->SetPosition({0, 0, 0});
    mTempReport->mFxList.push_back(copy);
  }
  // This is a mean per copy: 10 copies in 50 ms give 5 ms, with activating and placing them
  // included.
  mTempReport->createTime = MillisecondsSince(start) / mCreateCount;
}

std::vector<engine::Ref<engine::Particles>> TestPracticeSystemTool::Play() {
  for (const auto& copy : mTempReport->mFxList) {
    for (const auto& system : copy->GetAllInChildren<engine::Particles>()) system->Play();
  }
  // Create must have run before, as front() needs a copy in mFxList. Only the first copy's systems
  // are returned, so maxParticleCount is a figure for one copy, not for ten.
  return mTempReport->mFxList.front()->GetAllInChildren<engine::Particles>(engine::Inactive::Include);
}

engine::Routine TestPracticeSystemTool::Measure(std::vector<engine::Ref<engine::Particles>> counted) {
  constexpr float kMillisecondsPerSecond = 1000;
  EffectReport& report = *mTempReport;
  std::vector<float> frames;
  for (float elapsed = 0; elapsed < mEffectDuration;) {
    co_await engine::EndOfFrame();
    const float frame = engine::Time::UnscaledDelta();
    report.minRenderTime = std::min(report.minRenderTime, frame);
    if (frame > report.maxRenderTime) {
      report.maxRenderTime = frame;
      // The current frame is not yet part of elapsed. For frames of 0.02, 0.05 and 0.05 s this
      // stays at 0.02, as an equal frame does not replace the first.
      report.maxRenderOccurTime = elapsed;
    }
    // The counter shows 0 until its first period has passed, which must not count as a frame rate.
    if (mCurrentFps > 0 && mCurrentFps < report.fpsNum) report.fpsNum = mCurrentFps;
    frames.push_back(frame * kMillisecondsPerSecond);
    elapsed += frame;
    int alive = 0;
    for (const auto& system : counted) alive += system ? system->Count() : 0;
    report.maxParticleCount = std::max(report.maxParticleCount, alive);
  }
  co_await engine::EndOfFrame();
  report.SummariseFrames(std::move(frames), mTopFrame);
}

engine::Routine TestPracticeSystemTool::AnalyzeEffects() {
  // No wait stands between this flag and the count, so OnFrame cannot see the flag with a count
  // that is not set yet. With no names the count is 0 and the table holds its column names alone.
  mIsAnalyzeUpdate = true;
  mAnalyzeCount = static_cast<int>(mEffectNames.size());
  for (const std::string& name : mEffectNames) {
    if (name.empty()) {
      --mAnalyzeCount;
      continue;
    }
    mReports.push_back({.effectName = name, .fpsNum = mTopFrame});
    // push_back may move the reports in memory, so the pointer is taken afresh for each new
    // report.
    mTempReport = &mReports.back();
    // Resources are let go when their last holder goes, which the end of a frame settles.
    co_await engine::EndOfFrame();

    const auto start = Clock::now();
    const auto effect = engine::Resources::Load<engine::ObjectTemplate>(engine::Format(kEffectPath, name));
    mTempReport->loadTime = MillisecondsSince(start);
    co_await engine::EndOfFrame();
    if (!effect) {
      // The report stays in the table with its load time, its later figures still at their
      // starting values.
      --mAnalyzeCount;
      continue;
    }
    const auto materials = CountParts(*effect->Original());
    co_await engine::EndOfFrame();
    mTempReport->GetTextureMemAndCount(materials);
    co_await engine::EndOfFrame();
    Create(*effect);
    co_await engine::EndOfFrame();
    auto counted = Play();
    co_await engine::EndOfFrame();
    co_await Measure(std::move(counted));
    co_await engine::EndOfFrame();
    mTempReport->Clear();
    --mAnalyzeCount;
  }
}

void TestPracticeSystemTool::OnFirstFrame() { mFpsNextPeriod = engine::Time::Real() + mFpsMeasurePeriod; }

void TestPracticeSystemTool::OnFrame() {
  if (mIsAnalyzeUpdate && mAnalyzeCount <= 0) {
    // Cleared before the write, so that a write that throws is not tried again on the next frame.
    mIsAnalyzeUpdate = false;
    PrintReport2Excel();
  }
  ++mFpsAccumulator;
  if (engine::Time::Real() > mFpsNextPeriod) {
    // 30 frames in a period of 0.5 s give 60; a fraction is cut off.
    mCurrentFps = static_cast<int>(static_cast<float>(mFpsAccumulator) / mFpsMeasurePeriod);
    mFpsAccumulator = 0;
    mFpsNextPeriod += mFpsMeasurePeriod;
  }
}

void TestPracticeSystemTool::PrintReport2Excel() {
  const std::string fileName =
      engine::Format("ParticleReport-{0}", engine::WallClock::LocalNow().ToText("yyyy_MM_dd_hh_mm"));
  reportFile = DataWriter::SaveTestPracticleData(engine::DataFolder() / "document", fileName, mReports);
}
