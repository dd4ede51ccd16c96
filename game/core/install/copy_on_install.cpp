/*
 * Decides whether the packaged archive has to be unpacked, and if so does it in a routine on the
 * given component. ApplicationOn settles the variant first, Copy hands a snapshot of it to a
 * background task, and the optional text from Install then chooses between CopyFinished and
 * CopyError.
 */
#include "game/core/install/copy_on_install.h"

#include "engine/base/background.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "game/core/install/ab_version.h"
#include "game/core/install/zip_class.h"
#include "game/core/local_data/data_core.h"
#include "game/core/local_data/device_info.h"
#include "game/data/features/contrast_test.h"

namespace Qel::Data {
namespace {

/// Says what went wrong, if anything.
std::optional<std::string> Install(const ABVersion& variant) {
  const auto packaged = DeviceInfo::StreamingPath() / CopyOnInstall::kArchiveName;
  const auto copy = DeviceInfo::PersisitFullPath(CopyOnInstall::kArchiveName);
  const std::optional<std::string> bytes = engine::ReadFile(packaged);
  if (!bytes) return packaged.string() + " is missing or unreadable";
  if (!engine::WriteFile(copy, *bytes)) return copy.string() + " cannot be written";
  if (!Util::UnZipClass::UnZip(copy, DeviceInfo::PersistRootPath())) return copy.string() + " cannot be unpacked";
  // This has to follow the unpacking, which brings the default files that the variant overwrites.
  // A variant without a folder passes as success.
  if (!variant.overWriteCfg()) return "the configuration's variant cannot be copied";
  return std::nullopt;
}

// Both parameters are taken by value because the routine goes on after ApplicationOn has returned.
engine::Routine Copy(ABVersion variant, CopyOnInstall::Callbacks callbacks) {
  callbacks.CopyStart();
  // The copy touches nothing but files, so it runs in the background from here, and the next step waits for it.
  std::future<std::optional<std::string>> installing = engine::Background::Run([variant] { return Install(variant); });
  co_await engine::NextFrame();
  if (const auto failure = installing.get()) {
    engine::LogError("Could not install the game data: {}", *failure);
    callbacks.CopyError();
  } else {
    callbacks.CopyFinished();
  }
}

}  // namespace

void CopyOnInstall::ApplicationOn(engine::Component& worker, DataCore& dc, Callbacks callbacks) {
  // The stored version is only read here; until the caller saves the new one, the next start
  // copies again.
  if (engine::Preferences::GetString(kVersionKey) == engine::Device::AppVersion()) return callbacks.NoCopy();
  // The first test wins when both hold; when neither does, kindOfVersion keeps the value it had.
  if (corvane::ContrastTest::overwriteCfg()) {
    dc.abVer->kindOfVersion = 1;
  } else if (corvane::ContrastTest::IsV2()) {
    dc.abVer->kindOfVersion = 2;
  }
  worker.Start(Copy(*dc.abVer, std::move(callbacks)));
}

}  // namespace Qel::Data
