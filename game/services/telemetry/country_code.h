#pragma once

#include <string_view>

namespace corvane {

class CountryCode {
 public:
  /// The ISO 3166-1 number of a two-letter code in capitals; 0 for one that is not assigned.
  static int ToNumeric(std::string_view code);
};

}  // namespace corvane
