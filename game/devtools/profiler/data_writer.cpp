/*
 * Builds the whole table as one string in memory, then writes it with a single call and returns
 * the path.
 */
#include "game/devtools/profiler/data_writer.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "game/devtools/profiler/effect_report.h"

std::filesystem::path DataWriter::SaveTestPracticleData(const std::filesystem::path& folder,
                                                        const std::string& fileName,
                                                        const std::vector<EffectReport>& reports) {
  // The names here and the values below match by position, 14 of each, so a new column has to go
  // into the same place in both.
  std::string table =
      "effectName,fpsNum,loadTime,createTime,minRenderTime,maxRenderTime,topFramesAvgRenderTime,"
      "maxRenderOccurTime,activeRenderCount,totalPsCount,materialCount,maxParticleCount,texMemBytes,texMemCount\n";
  for (const EffectReport& r : reports) {
    table += engine::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13}\n", r.effectName, r.fpsNum,
                            r.loadTime, r.createTime, r.minRenderTime, r.maxRenderTime, r.topFramesAvgRenderTime,
                            r.maxRenderOccurTime, r.activeRenderCount, r.totalPsCount, r.materialCount,
                            r.maxParticleCount, r.texMemBytes, r.texMemCount);
  }
  // The extension is appended here, so fileName comes without one: "Run" gives "Run.csv".
  const auto file = folder / (fileName + std::string(kExtension));
  if (!engine::WriteFile(file, table)) throw std::runtime_error("Cannot write " + file.string());
  return file;
}
