/*
 * Supplies the flags that tell a `Ref` whether its target still lives, counts tracked objects and
 * turns exceptions into log lines. A `Tracked` takes a flag when constructed and clears it when
 * destroyed. The cell returns to the pool only when the last holder lets go, so a leftover `Ref`
 * can still read it. When a guarded callable throws, `ReportException` names the culprit through
 * `Describe`.
 */
#include "engine/base/lifetime.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

std::atomic<int> lastId = 0;
std::atomic<int> inMemory = 0;

/// The `T` of a function signature that ends in "[T = ...]".
std::string_view TemplateArgumentOf(std::string_view signature) {
  // For "[T = Door]" the text after the last "= " is "Door]", and the length leaves out the
  // closing bracket.
  const size_t start = signature.rfind("= ") + 2;
  return signature.substr(start, signature.size() - start - 1);
}

/// Where the flags live: blocks that are never given back, and a list of the cells that are free again, which the
/// next flags take first.
class FlagPool {
 public:
  detail::LifeFlag* Take() {
    const std::lock_guard lock(mutex);
    if (!free) AddBlock();
    // The link is read before the flag is built, because the flag overwrites it in the same bytes.
    Cell* cell = std::exchange(free, free->next);
    return new (cell) detail::LifeFlag;
  }
  void Give(detail::LifeFlag* flag) {
    flag->~LifeFlag();
    Cell* cell = reinterpret_cast<Cell*>(flag);
    const std::lock_guard lock(mutex);
    cell->next = std::exchange(free, cell);
  }

 private:
  union Cell {
    Cell* next;
    alignas(detail::LifeFlag) unsigned char flag[sizeof(detail::LifeFlag)];
  };
  static_assert(sizeof(Cell) == 8, "eight flags to a cache line");
  static constexpr size_t kBlockCells = 4096;

  void AddBlock() {
    Cell* block = blocks.emplace_back(std::make_unique<Cell[]>(kBlockCells)).get();
    // Links from the last cell to the first, so that flags are handed out in address order.
    for (size_t i = kBlockCells; i-- > 0;) block[i].next = std::exchange(free, &block[i]);
  }

  std::mutex mutex;
  std::vector<std::unique_ptr<Cell[]>> blocks;
  Cell* free = nullptr;
};

// Never destroyed, since references in statics may be released after everything else.
FlagPool& Flags() {
  static auto& pool = *new FlagPool;
  return pool;
}

}  // namespace

namespace detail {

LifeFlag* LifeFlag::Make() { return Flags().Take(); }

void LifeFlag::Free(LifeFlag* flag) { Flags().Give(flag); }

}  // namespace detail

Tracked::Tracked() : id(++lastId), alive(detail::LifeFlag::Make()) { ++inMemory; }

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

// An object that no shared_ptr manages gives an empty `memory`, which keeps nothing from being
// freed.
Owner::Owner(const Tracked* owner) : memory(owner ? owner->weak_from_this().lock() : nullptr), tracked(owner) {}

void ReportException(const Tracked* culprit) {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception being handled to learn its type, so this must be called from inside a
    // catch block.
    throw;
  } catch (const std::exception& exception) {
    what = exception.what();
  } catch (...) {
  }
  Log(LogLevel::Exception, culprit ? fmt::format("{}: {}", culprit->Describe(), what) : what);
}

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence `free`; it returns null on failure, and the raw
  // name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace engine
