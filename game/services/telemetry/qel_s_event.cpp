/*
 * Builds small usage events and posts them as JSON to the event collector. Logins and ticks differ
 * only in name: both take their other fields from one builder. The serialized text goes to the
 * HTTP client without a callback, so a caller learns nothing about delivery.
 */
#include "game/services/telemetry/qel_s_event.h"

#include "engine/platform/device.h"
#include "game/core/utils/corvane_utils.h"
#include "game/services/network/http_client.h"
#include "game/services/telemetry/hosts.h"
#include "game/services/telemetry/kpt.h"

namespace corvane {
namespace {

QelSEventLoginEntity EventNamed(std::string name) {
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // new field needs the same place in both.
  return {.name = std::move(name),
          .uid = KPT::UID(),
          .uid_field = "cuid",
          .app_name = "Brightvale",
          .phone_platform = QelSEvent::PHONE_PLATFORM,
          .version = engine::Device::AppVersion(),
          .created = Utils::timestamp()};
}

}  // namespace

std::string QelSEvent::URI() { return kEventCollectorHost.Address("/event/"); }

void QelSEvent::LogLogin() { Report(EventNamed("login")); }

void QelSEvent::LogTickEvent() { Report(EventNamed("tick")); }

void QelSEvent::Report(const QelSEventLoginEntity& evt) { HttpClient::Instance().Post(URI(), Evt2Json(evt), nullptr); }

std::string QelSEvent::Evt2Json(const QelSEventLoginEntity& evt) {
  const HttpClient::Json record = {{"name", evt.name},
                                   {"uid", evt.uid},
                                   {"uid_field", evt.uid_field},
                                   {"app_name", evt.app_name},
                                   {"phone_platform", evt.phone_platform},
                                   {"version", evt.version},
                                   {"created", evt.created}};
  // The double braces make an object with one key, so a tick goes out as {"event": {"name":
  // "tick", ...}}.
  return HttpClient::Json{{"event", record}}.dump();
}

}  // namespace corvane
