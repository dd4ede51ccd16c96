#pragma once

#include <filesystem>

#include "engine/scene/component.h"

/// Marks an obstacle that the navigation bake leaves out.
class AddObstacleExclusive : public engine::Component {
 private:
  ENGINE_COMPONENT(AddObstacleExclusive);
};

/// Marks a scene object with an id.
class SceneObjectScript : public engine::Component {
 public:
  int id = 0;

 private:
  ENGINE_COMPONENT(SceneObjectScript, id);
};

/// Only ever drew in the editor's view, so it leaves at once.
class TestDrawGizmos : public engine::Component {
 protected:
  void OnCreate() override { Destroy(); }

 private:
  ENGINE_COMPONENT(TestDrawGizmos);
};

/// Kept so that old test scenes that carry it still load; it does nothing.
class Md5Test : public engine::Component {
 public:
  void generateAbMd5() {}

 private:
  ENGINE_COMPONENT(Md5Test);
};

/// Kept so that old test scenes that carry it still load; it does nothing.
class EaseAimTest : public engine::Component {
 private:
  ENGINE_COMPONENT(EaseAimTest);
};

/// Turns on the fancy layer of the scene's sky.
class FantasiticSkyBox : public engine::Component {
 public:
  static constexpr std::string_view kKeyword = "_FANCY_STUFF";

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(FantasiticSkyBox);
};

/// Enter starts the field's opening show.
class TestScript : public engine::Component {
 public:
  static constexpr std::string_view kOpeningShow = "OpeningOfAShowPlay";

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(TestScript);
};

/// Unpacks the data folder's "ReadWritePath.zip" into the folder of the setting "unzip_test_folder", leaving out its
/// "StreamingAssets" folder.
class UnzipTest : public engine::Component {
 public:
  static constexpr std::string_view kArchive = "ReadWritePath.zip";
  static std::filesystem::path TargetFolder();

 protected:
  void OnFirstFrame() override;

 private:
  ENGINE_COMPONENT(UnzipTest);
};
