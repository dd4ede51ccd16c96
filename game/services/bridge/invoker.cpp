/*
 * Holds the SDK calls that need more than a plain forward: the callback receiver handed over at
 * the start, typed events split into two text maps, and file contents sent as Base64.
 */
#include "game/services/bridge/invoker.h"

#include "engine/base/format.h"
#include "engine/platform/crypto.h"
#include "engine/platform/device.h"
#include "game/services/bridge/app_proxy.h"

namespace com::tessro::android {

std::string Invoker::GetDevice() { return engine::Device::Facts().model; }

void Invoker::InitTessro() { invoker.Call("initTessro", {std::make_shared<AppProxy>()}); }

void Invoker::LogEvent(const std::string& eventName, const TypedMap& parameters) {
  // In the order of a typed value's alternatives.
  constexpr const char* kTypeNames[] = {"Int32", "Single", "Double", "Boolean", "String"};
  TextMap values;
  TextMap types;
  for (const auto& [key, value] : parameters) {
    values[key] = std::visit([](const auto& typed) { return engine::ToText(typed); }, value);
    // `index()` is the position of the alternative held: the int 5 gives `5` and `Int32`, while
    // true has index 3 and gives `Boolean`.
    types[key] = kTypeNames[value.index()];
  }
  invoker.Call("logEventWithTypes", {eventName, values, types});
}

void Invoker::UploadFile(const std::string& fileName, const std::string& bytes) {
  // The bytes travel as a text argument but need not be valid text themselves.
  invoker.Call("uploadFile", {fileName, engine::EncodeBase64(bytes)});
}

}  // namespace com::tessro::android
