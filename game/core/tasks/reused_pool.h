#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Qel::Util {

template <class T>
concept IReusedObj = requires(T object) { object.Reset(); };

/// A stack of plain objects that are reset and handed out again.
template <IReusedObj T>
class ReusedPool {
 public:
  explicit ReusedPool(int initialBufferSize) : bufferSize(initialBufferSize) { stack.reserve(bufferSize); }

  int Count() const { return static_cast<int>(stack.size()); }

  std::unique_ptr<T> New() {
    if (stack.empty()) return std::make_unique<T>();
    std::unique_ptr<T> object = std::move(stack.back());
    stack.pop_back();
    object->Reset();
    return object;
  }

  void Store(std::unique_ptr<T> object) {
    if (object) stack.push_back(std::move(object));
  }

  /// Shrinks back to the initial size once it holds twice as many.
  void AutoResize() {
    if (Count() >= 2 * bufferSize) stack.resize(bufferSize);
  }

 private:
  int bufferSize;
  std::vector<std::unique_ptr<T>> stack;
};

}  // namespace Qel::Util
