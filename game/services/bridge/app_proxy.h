#pragma once

#include "game/services/bridge/native_sdk.h"

namespace com::tessro::android {

/// Receives the SDK's callbacks and hands each to `EventAgent`.
class AppProxy : public IAppProxy {
 public:
  void Call(std::string_view callback, const NativeArguments& arguments) override;
};

}  // namespace com::tessro::android
