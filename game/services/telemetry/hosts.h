#pragma once

#include "engine/platform/settings.h"

namespace corvane {

/// A server named by a setting: a host, reached over HTTPS, or an address with its own scheme and path.
struct Host {
  engine::Setting setting;

  /// Empty while the host is not set. A request to an address with no scheme fails without touching the network.
  std::string Address(std::string_view pathAndQuery = {}) const;
};

constexpr Host kTelemetryHost{{"telemetry_host"}};
constexpr Host kEventCollectorHost{{"event_collector_host"}};
/// These two include the service's JSON path.
constexpr Host kFirstGeoService{{"first_geo_service"}};
constexpr Host kSecondGeoService{{"second_geo_service"}};

}  // namespace corvane
