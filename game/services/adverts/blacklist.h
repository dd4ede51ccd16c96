#pragma once

#include <string>

namespace corvane {

/// The device models that get no adverts at all.
class Blacklist {
 public:
  /// This device's code in capitals, read once.
  static const std::string& device();
  static bool Has();
};

}  // namespace corvane
