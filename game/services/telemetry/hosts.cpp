/*
 * Joins a host setting and a path, adding the HTTPS scheme only where the setting has none.
 */
#include "game/services/telemetry/hosts.h"

#include "engine/base/format.h"

namespace corvane {

std::string Host::Address(std::string_view pathAndQuery) const {
  const std::string host = setting.Value();
  if (host.empty()) return {};
  return (engine::Contains(host, "://") ? "" : "https://") + host + std::string(pathAndQuery);
}

}  // namespace corvane
