#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Qel::Test {

/// Loading tests for the bundles of the data folder: on its first frame every target template that has a bundle
/// there is loaded and placed; the other tests run from buttons.
class ReadAssetbundles : public engine::Component {
 public:
  static constexpr std::array kFields = {"archery", "castle", "city",   "citynight",
                                         "cliff",   "field",  "forest", "london"};

  /// In the order in which they are tried; each is "<bundle>@<asset>".
  static const std::vector<std::string>& TargetNames();
  /// "target/<name>", lower case.
  static std::string TargetBundle(std::string_view targetName);

  /// Stops at the first bundle that is there and does not give its asset.
  void makeUpTarget();
  void OneWay();
  void SecondWay();
  void loadAll();
  void makeUpField();
  void LoadAllField();

  /// What the tests have placed, in order.
  const std::vector<engine::Ref<engine::SceneObject>>& Placed() const { return placed; }

 protected:
  void OnFirstFrame() override { makeUpTarget(); }

 private:
  ENGINE_COMPONENT(ReadAssetbundles);

  engine::Routine LoadFromAddress(std::string address);
  void Place(const engine::Asset<engine::Resource>& asset);

  std::vector<engine::Ref<engine::SceneObject>> placed;
};

}  // namespace Qel::Test
