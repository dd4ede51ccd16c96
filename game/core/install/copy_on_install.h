#pragma once

#include <string_view>

#include "engine/base/lifetime.h"

namespace engine {
class Component;
}

namespace Qel::Data {

class DataCore;

/// Unpacks the packaged configuration into the data folder on the first start and after every update.
class CopyOnInstall {
 public:
  /// The preference in which the caller stores the version that was unpacked last.
  static constexpr std::string_view kVersionKey = "APP_VERSION";
  static constexpr std::string_view kArchiveName = "ReadWritePath.zip";

  struct Callbacks {
    engine::Action<> CopyStart, CopyFinished;
    /// Runs at once, in place of all the others, when this version is unpacked already.
    engine::Action<> NoCopy;
    engine::Action<> CopyError;
  };

  /// The copy runs across frames on `worker`.
  static void ApplicationOn(engine::Component& worker, DataCore& dc, Callbacks callbacks);
};

}  // namespace Qel::Data
