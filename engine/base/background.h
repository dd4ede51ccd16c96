#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace engine {

/// Two threads for work whose result the main thread takes later, such as drawing a glyph or copying files, so that
/// such work overlaps with the main thread's and with itself. A job touches nothing that the main thread
/// may use meanwhile: no scene, no cache of resources, no graphics device. Jobs start in the order given; what one
/// throws is thrown again by its future's `get`.
class Background {
 public:
  template <class Job>
  static std::future<std::invoke_result_t<Job&>> Run(Job job) {
    using Result = std::invoke_result_t<Job&>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    Enqueue([task = std::move(task)] { (*task)(); });
    return result;
  }

 private:
  static void Enqueue(std::function<void()> job);
};

}  // namespace engine
