/*
 * Turns each service's JSON into a flat record through one shared lookup that gives an empty
 * string for a missing or non-text field.
 */
#include "game/services/telemetry/geo_answers.h"

#include <nlohmann/json.hpp>

namespace corvane {
namespace {

auto TextsOf(const std::string& json) {
  // Text that does not parse becomes a discarded value, in which `find` finds nothing, so no
  // exception escapes.
  return [record = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false)](const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
}

}  // namespace

IPAPIGeo IPAPIGeo::Parse(const std::string& json) {
  const auto text = TextsOf(json);
  // The order must match the order in which the members are declared.
  return {text("status"),     text("country"), text("countryCode"), text("region"),
          text("regionName"), text("city"),    text("timezone"),    text("isp")};
}

IPInfoGeo IPInfoGeo::Parse(const std::string& json) {
  const auto text = TextsOf(json);
  return {text("ip"), text("city"), text("region"), text("country"), text("timezone")};
}

}  // namespace corvane
