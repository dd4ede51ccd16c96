#pragma once

#include <string>

namespace corvane {

/// The first geolocation service's answer.
struct IPAPIGeo {
  /// Empty fields when the text is no such record.
  static IPAPIGeo Parse(const std::string& json);

  std::string status, country, countryCode, region, regionName, city, timezone, isp;
};

/// The second one's.
struct IPInfoGeo {
  static IPInfoGeo Parse(const std::string& json);

  std::string ip, city, region, country, timezone;
};

}  // namespace corvane
