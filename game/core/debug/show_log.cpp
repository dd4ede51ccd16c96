/*
 * Collects log messages by level, draws them as up to three lists with a settings row, and appends
 * errors to a text file. A listener feeds the lists while the component is enabled. Errors also
 * enter a queue, which the frame update empties into the file.
 */
#include "game/core/debug/show_log.h"

#include <imgui.h>

#include <thread>

#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/scene/registration.h"
#include "game/core/local_data/device_info.h"

namespace corvane {
namespace {

std::filesystem::path OutPath() { return DeviceInfo::PersisitFullPath("outLog.txt"); }

// ImGui wants EndChild whatever BeginChild returned, and the pushed colour must be popped or it
// would tint what is drawn next.
void DrawList(const char* id, const std::vector<LogData>& entries, ImVec4 colour, float height) {
  ImGui::PushStyleColor(ImGuiCol_Text, colour);
  ImGui::BeginChild(id, {0, height});
  for (const LogData& entry : entries) entry.Show();
  ImGui::EndChild();
  ImGui::PopStyleColor();
}

}  // namespace

ENGINE_REGISTER(ShowLog);

void LogData::Show() const {
  // Passed as an argument, so a percent sign in a message isn't read as a format.
  ImGui::TextWrapped("%s", output.c_str());
  ImGui::TextWrapped("%s", stack.c_str());
}

void ShowLog::OnEnable() {
  listener.emplace([this, mainThread = std::this_thread::get_id()](engine::LogLevel level, std::string_view message) {
    // Messages from other threads are dropped, so the lists are filled and drawn without a lock.
    if (std::this_thread::get_id() == mainThread) HangleLog(message, {}, level);
  });
}

void ShowLog::OnFirstFrame() {
  engine::RemoveFile(OutPath());
  Object().KeepAcrossScenes();
}

void ShowLog::HangleLog(std::string_view logString, std::string_view stackTrace, engine::LogLevel type) {
  const LogData entry{std::string(logString), std::string(stackTrace)};
  if (type == engine::LogLevel::Info) return logDatas.push_back(entry);
  if (type == engine::LogLevel::Warning) return warningDatas.push_back(entry);
  // Any level other than Info and Warning counts as an error.
  errorDatas.push_back(entry);
  // An error takes two lines in the file, the second one blank when there is no stack.
  mWriteTxt.insert(mWriteTxt.end(), {entry.output, entry.stack});
}

void ShowLog::OnFrame() {
  while (!errorDatas.empty() && !mWriteTxt.empty()) {
    // Just the first line of a new file gets the UTF-8 mark, which belongs at the start of a text.
    const std::string byteOrderMark = engine::FileExists(OutPath()) ? "" : "\xEF\xBB\xBF";
    // A line leaves the queue only once it is written, so a failed append is tried again in a
    // later frame and the order holds.
    if (!engine::AppendToFile(OutPath(), byteOrderMark + mWriteTxt.front() + "\n")) return;
    mWriteTxt.pop_front();
  }
}

void ShowLog::OnDebugDraw() {
  const ImVec4 kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1};
  DrawSettings();
  // The shown lists share the space left, two in 900 getting 450 each. The lower bound of 1 avoids
  // a division by zero when all are hidden.
  const float height =
      ImGui::GetContentRegionAvail().y / static_cast<float>(std::max(1, showLog + showError + showWarning));
  if (showLog) DrawList("uiLog", logDatas, kWhite, height);
  if (showError) DrawList("uiError", errorDatas, kRed, height);
  if (showWarning) DrawList("uiWarning", warningDatas, kYellow, height);
}

void ShowLog::DrawSettings() {
  const ImVec2 kSquare{150, 150}, kWide{200, 150};
  if (ImGui::Button(">>Debug设置", kSquare)) open = !open;
  if (!open) return;
  ImGui::SameLine();
  if (ImGui::Button("清理", kSquare)) logDatas = errorDatas = warningDatas = {};
  const std::pair<const char*, bool*> switches[] = {
      {"显示log日志:", &showLog}, {"显示error日志:", &showError}, {"显示warning日志:", &showWarning}};
  // On a row of their own, since the window is too narrow for all five.
  for (const auto& [label, shown] : switches) {
    // The first switch starts the new row, and the others join it.
    if (shown != &showLog) ImGui::SameLine();
    if (!ImGui::Button((label + engine::ToText(*shown)).c_str(), kWide)) continue;
    *shown = !*shown;
    open = false;
  }
}

}  // namespace corvane
