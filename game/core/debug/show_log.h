#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/debug/debug_widgets.h"
#include "engine/scene/component.h"

namespace corvane {

struct LogData {
  void Show() const;

  std::string output;
  std::string stack;
};

/// A debug console: lists the main thread's log over the game, and keeps this run's errors in a file.
class ShowLog : public engine::Component, public engine::DebugDrawn {
 public:
  void HangleLog(std::string_view logString, std::string_view stackTrace, engine::LogLevel type);
  void OnDebugDraw() override;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override { listener.reset(); }

 private:
  ENGINE_COMPONENT(ShowLog, open, showLog, showError, showWarning);

  void DrawSettings();

  bool open = true;
  bool showLog = true;
  bool showError = true;
  bool showWarning = false;

  std::vector<LogData> logDatas, errorDatas, warningDatas;
  /// Waiting to be appended to the file.
  std::deque<std::string> mWriteTxt;
  std::optional<engine::LogListener> listener;
};

}  // namespace corvane
