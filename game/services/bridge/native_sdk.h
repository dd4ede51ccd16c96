#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace com::tessro {

class IAppProxy;

using TextMap = engine::OrderedMap<std::string, std::string>;
using TypedMap = engine::OrderedMap<std::string, std::variant<int, float, double, bool, std::string>>;

/// What can cross the bridge, in either direction.
using NativeValue = std::variant<std::string, int, float, double, TextMap, std::shared_ptr<IAppProxy>>;
using NativeArguments = std::vector<NativeValue>;

/// The far side of the bridge: the advertising and analytics SDK, whose methods are called by name.
class NativeSdk {
 public:
  virtual ~NativeSdk() = default;
  /// The answer of a query; false for any other method.
  virtual bool Call(std::string_view method, const NativeArguments& arguments = {}) = 0;
};

/// What the SDK calls back, by name and on any thread.
class IAppProxy {
 public:
  virtual ~IAppProxy() = default;
  virtual void Call(std::string_view callback, const NativeArguments& arguments = {}) = 0;
};

}  // namespace com::tessro
