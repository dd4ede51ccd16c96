#pragma once

#include <filesystem>
#include <string>

#include "engine/debug/debug_widgets.h"
#include "engine/scene/component.h"

/// Saves the screen as a PNG file in the data folder: P takes a picture, and Q shows or hides a "Shot" button that does
/// the same.
class ScreenShot : public engine::Component, public engine::DebugDrawn {
 public:
  enum class TIME_STAMP { MMDDHHMMSS = 0, YYYYMMDDHHMMSS = 1 };

  /// The local date and time, as "MMddHHmmss" or else "yyyyMMddHHmmss".
  static std::string getTimeStamp(TIME_STAMP style);
  static void imagePathCheck(const std::filesystem::path& folder);
  /// Writes "<time stamp><title>.png" into the folder when the frame has been drawn.
  void imageShooting(const std::filesystem::path& folder, const std::string& title);

  bool IsShotButtonActive() const { return _shotButtonActive; }
  std::filesystem::path Folder() const;

  void OnDebugDraw() override;

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(ScreenShot, _timeStampStyle, _imageTitle, _screenShotFolder);

  engine::Routine Capture(std::filesystem::path file);

  TIME_STAMP _timeStampStyle = TIME_STAMP::MMDDHHMMSS;
  std::string _imageTitle = "img";
  std::string _screenShotFolder = "/ScreenShots/";
  bool _shotButtonActive = false;
};
