/*
 * Tells whether this device's model, put in capitals, is on a fixed list.
 */
#include "game/services/adverts/blacklist.h"

#include "engine/base/format.h"
#include "engine/platform/device.h"

namespace corvane {

const std::string& Blacklist::device() {
  static const std::string code = engine::ToUpper(engine::Device::Facts().model);
  return code;
}

bool Blacklist::Has() {
  // The whole code must match, and entries must be in capitals: the model "fiji" is found as
  // "FIJI", but "FIJI 2" is not.
  constexpr std::string_view kDevices[] = {"U500",           "7305X",        "MMH61M",   "P731F30",         "FIJI",
                                           "BALI",           "P731F50",      "HWDRA-MG", "HWMRD-M1",        "P932F50",
                                           "KING_KONG_7_4G", "HWCRO-U6580M", "NAMATH",   "HULK_7_KIDS_WIFI"};
  return std::ranges::count(kDevices, device()) > 0;
}

}  // namespace corvane
