#include "engine/base/lifetime.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"

namespace engine {
namespace {

std::atomic<int> lastId = 0;
std::atomic<int> inMemory = 0;

/// The `T` of a function signature that ends in "[T = ...]".
std::string_view TemplateArgumentOf(std::string_view signature) {
  const size_t start = signature.rfind("= ") + 2;
  return signature.substr(start, signature.size() - start - 1);
}

}  // namespace

Tracked::Tracked() : id(++lastId), alive(std::make_shared<bool>(true)) { ++inMemory; }

Tracked::~Tracked() {
  MarkDestroyed();
  --inMemory;
}

std::string Tracked::Describe() const { return TypeName(typeid(*this)); }

int Tracked::InMemory() { return inMemory; }

void ThrowEmptyRef(bool wasDestroyed, const char* where) {
  throw std::logic_error(fmt::format("followed a reference to a {} {}", wasDestroyed ? "destroyed" : "missing",
                                     TemplateArgumentOf(where)));
}

Owner::Owner(const Tracked* owner) : memory(owner ? owner->weak_from_this().lock() : nullptr), tracked(owner) {}

void ReportException(const Tracked* culprit) {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& exception) {
    what = exception.what();
  } catch (...) {
  }
  Log(LogLevel::Exception, culprit ? fmt::format("{}: {}", culprit->Describe(), what) : what);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace engine
