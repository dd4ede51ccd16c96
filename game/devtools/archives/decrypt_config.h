#pragma once

#include "engine/scene/component.h"

namespace Qel::Test {

/// Unpacks the test configuration archive "2.res" of the data folder on its first frame, and writes each entry as one
/// line, name TAB text, into "config.txt" beside it.
class DecryptConfig : public engine::Component {
 public:
  static constexpr std::string_view kArchiveName = "2.res";
  static constexpr std::string_view kDumpName = "config.txt";

  /// Leaves an old dump alone when the archive cannot be read whole.
  static void DecryptLarkspireConfig();

 protected:
  void OnFirstFrame() override { DecryptLarkspireConfig(); }

 private:
  ENGINE_COMPONENT(DecryptConfig);
};

}  // namespace Qel::Test
