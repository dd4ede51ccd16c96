/*
 * Turns a key press or a button click into a file path, then saves the picture in a routine at the
 * end of the frame.
 */
#include "game/devtools/capture/screen_shot.h"

#include "engine/input/input.h"
#include "engine/platform/folders.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/graphics.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(ScreenShot);

std::string ScreenShot::getTimeStamp(TIME_STAMP style) {
  return engine::WallClock::LocalNow().ToText(style == TIME_STAMP::MMDDHHMMSS ? "MMddHHmmss" : "yyyyMMddHHmmss");
}

void ScreenShot::imagePathCheck(const std::filesystem::path& folder) { std::filesystem::create_directories(folder); }

std::filesystem::path ScreenShot::Folder() const {
  // The folder is written with slashes at both ends, as a part to add to the data folder's path.
  return engine::DataFolder() / std::filesystem::path(_screenShotFolder).relative_path();
}

void ScreenShot::imageShooting(const std::filesystem::path& folder, const std::string& title) {
  imagePathCheck(folder);
  // The stamp is taken on request and counts whole seconds, so two shots within one second under
  // the same title share a file name.
  Start(Capture(folder / (getTimeStamp(_timeStampStyle) + title + ".png")));
}

// Holds its own copy of the path, since the caller's temporary is gone after the wait.
engine::Routine ScreenShot::Capture(std::filesystem::path file) {
  co_await engine::EndOfFrame();
  engine::Graphics::SaveScreenshot(file);
}

void ScreenShot::OnFrame() {
  if (engine::Input::KeyPressed(engine::Key{'q'})) _shotButtonActive = !_shotButtonActive;
  if (engine::Input::KeyPressed(engine::Key{'p'})) imageShooting(Folder(), _imageTitle);
}

void ScreenShot::OnDebugDraw() {
  if (_shotButtonActive && engine::DebugWidgets::Button({10, 10, 40, 20}, "Shot")) imageShooting(Folder(), _imageTitle);
}
