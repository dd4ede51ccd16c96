/*
 * Holds the behaviour of small scene components that work independently of one another.
 * FantasiticSkyBox and UnzipTest act once, at their first frame, while TestScript looks for its
 * key on each frame. The remaining ones are only registered here.
 */
#include "game/devtools/scripts/markers.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/message/bus.h"
#include "engine/platform/folders.h"
#include "engine/platform/settings.h"
#include "engine/render/environment.h"
#include "engine/scene/registration.h"
#include "game/core/install/zip_class.h"

namespace {

constexpr engine::Setting kUnzipFolder{"unzip_test_folder", "unzipped"};

}  // namespace

ENGINE_REGISTER(AddObstacleExclusive);
ENGINE_REGISTER(SceneObjectScript);
ENGINE_REGISTER(TestDrawGizmos);
ENGINE_REGISTER(Md5Test, generateAbMd5);
ENGINE_REGISTER(EaseAimTest);
ENGINE_REGISTER(FantasiticSkyBox);
ENGINE_REGISTER(TestScript);
ENGINE_REGISTER(UnzipTest);

void FantasiticSkyBox::OnFirstFrame() {
  const auto environment = engine::Environment::Current();
  // Without an environment or a sky the scene stays as it is.
  if (environment && environment->sky) environment->sky->SetKeyword(kKeyword, true);
}

void TestScript::OnFrame() {
  if (engine::Input::KeyPressed(engine::Key::KeypadEnter)) engine::Bus::Broadcast(kOpeningShow);
}

std::filesystem::path UnzipTest::TargetFolder() {
  // A relative folder is taken inside the data folder, so that an empty setting cannot unpack into the working folder.
  const std::filesystem::path folder = kUnzipFolder.Value();
  return folder.is_absolute() ? folder : engine::DataFolder() / folder;
}

void UnzipTest::OnFirstFrame() {
  // The archive is looked for directly in the data folder, while the target follows the setting; a
  // false result becomes an exception.
  if (!Qel::Util::UnZipClass::UnZip(engine::DataFolder() / kArchive, TargetFolder(), "StreamingAssets"))
    throw std::runtime_error("Could not unpack all of " + std::string(kArchive));
}
