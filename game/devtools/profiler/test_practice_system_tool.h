#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/devtools/profiler/effect_report.h"

namespace engine {
class Material;
class ObjectTemplate;
class Particles;
}  // namespace engine

/// Measures every effect template one after another: how long it takes to load and to make, and how its frames,
/// particles, materials and textures weigh while ten copies play. The reports go to a table in the data folder.
class TestPracticeSystemTool : public engine::Component {
 public:
  static constexpr std::string_view kToolObject = "PracticeSystemTool";
  static constexpr float kBeginDelay = 2;
  static constexpr float mEffectDuration = 5.0f;
  static constexpr int mCreateCount = 10;
  static constexpr float mFpsMeasurePeriod = 0.5f;
  static constexpr std::string_view kEffectPath = "Prefabs/Effect/{0}";
  /// The built-in resources' folder of effects.
  static inline std::string mEffectPrefab = "Prefabs/Effect";

  /// Starts the analysis on the tool of the object "PracticeSystemTool", making either when missing.
  static void BeginTest();
  void BeginEffectTest();
  void GetAllFiles();
  void PrintReport2Excel();

  const std::vector<EffectReport>& Reports() const { return mReports; }
  /// Where the last hand-over wrote its table; empty before.
  const std::filesystem::path& ReportFile() const { return reportFile; }

  std::vector<std::string> mEffectNames;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(TestPracticeSystemTool);

  engine::Routine AnalyzeEffects();
  /// Fills the counts that the template alone shows, and gives its distinct materials.
  std::vector<std::shared_ptr<engine::Material>> CountParts(const engine::SceneObject& effect);
  void Create(const engine::ObjectTemplate& effect);
  /// Gives the first copy's particle systems, to be counted.
  std::vector<engine::Ref<engine::Particles>> Play();
  engine::Routine Measure(std::vector<engine::Ref<engine::Particles>> counted);

  std::vector<EffectReport> mReports;
  EffectReport* mTempReport = nullptr;
  int mTopFrame = 60;
  int mAnalyzeCount = 0;
  bool mIsAnalyzeUpdate = false;
  bool begun = false;
  int mFpsAccumulator = 0;
  double mFpsNextPeriod = 0;
  int mCurrentFps = 0;
  std::filesystem::path reportFile;
};
