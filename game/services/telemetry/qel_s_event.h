#pragma once

#include <string>

namespace corvane {

struct QelSEventLoginEntity {
  std::string name;
  std::string uid;
  std::string uid_field;
  std::string app_name;
  std::string phone_platform;
  std::string version;
  int created = 0;
};

/// Reports logins and ticks to the event collector. Nothing depends on whether they arrive.
class QelSEvent {
 public:
  static constexpr const char* PHONE_PLATFORM = "android";
  static std::string URI();

  static void LogLogin();
  static void LogTickEvent();
  static void Report(const QelSEventLoginEntity& evt);
  static std::string Evt2Json(const QelSEventLoginEntity& evt);
};

}  // namespace corvane
