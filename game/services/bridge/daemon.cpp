/*
 * Carries work from any thread to the frame loop through a lock-free queue, of which each
 * dispatcher type has its own. `Invoke` pushes an action and `OnFrame` runs the oldest one.
 * Nothing runs until `Init` has created the component; actions pushed earlier wait in the queue.
 */
#include "game/services/bridge/daemon.h"

#include <atomic>

#include "engine/input/input.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "game/services/bridge/tessro_proxy.h"

namespace com::tessro {
namespace {

constexpr size_t kDebugFingers = 8;
constexpr float kDebugHoldSeconds = 5;

/// First in, first out, for any number of threads that push and one that runs. Pushing never waits.
class ActionQueue {
 public:
  void Push(std::function<void()> action) {
    auto* node = new Node{std::move(action), newest.load()};
    // A failed exchange writes the current head into `node->next`, so the empty loop retries with
    // the right link.
    while (!newest.compare_exchange_weak(node->next, node)) {
    }
  }

  void RunOldest() {
    // Arrivals are fetched only when the turned list is used up, since whatever is left in it is
    // older than they are.
    if (!oldest) TakeArrivals();
    if (!oldest) return;
    // Unlinked before it runs, so an action may push further ones, and freed even if the action
    // throws.
    const std::unique_ptr<Node> node(std::exchange(oldest, oldest->next));
    node->action();
  }

 private:
  struct Node {
    std::function<void()> action;
    Node* next;
  };

  /// Turns the pushed list round, so that it starts with its oldest action.
  void TakeArrivals() {
    // Pushing A, B, C leaves the list C, B, A; moving each node in turn to the front of `oldest`
    // gives A, B, C.
    for (Node* node = newest.exchange(nullptr); node;) {
      Node* older = std::exchange(node->next, oldest);
      oldest = std::exchange(node, older);
    }
  }

  std::atomic<Node*> newest = nullptr;
  // Touched only by the thread that runs the actions, so it need not be atomic.
  Node* oldest = nullptr;
};

template <class Dispatcher>
ActionQueue actions;

template <class Dispatcher>
engine::Ref<Dispatcher> instance;

template <class Dispatcher>
void Create() {
  if (instance<Dispatcher>) return;
  instance<Dispatcher> = engine::SceneObject::Create("__MAIN_THREAD_DISPATCHER__")->Add<Dispatcher>();
}

}  // namespace

ENGINE_REGISTER(Daemon);

void Daemon::Init() { Create<Daemon>(); }
engine::Ref<Daemon> Daemon::Instance() { return instance<Daemon>; }
void Daemon::Invoke(std::function<void()> action) { actions<Daemon>.Push(std::move(action)); }
void Daemon::OnCreate() { Object().KeepAcrossScenes(); }

void Daemon::OnFrame() {
  actions<Daemon>.RunOldest();
  WatchDebugGesture();
}

void Daemon::WatchDebugGesture() {
  // Any other number of fingers, nine included, starts the time again from zero.
  _touchDuration = engine::Input::Touches().size() == kDebugFingers ? _touchDuration + engine::Time::Delta() : 0;
  if (_touchDuration <= kDebugHoldSeconds) return;
  _touchDuration = 0;
  TessroProxy::DebugAds();
}

ENGINE_REGISTER(MainThreadDispatcher);

void MainThreadDispatcher::Init() { Create<MainThreadDispatcher>(); }
engine::Ref<MainThreadDispatcher> MainThreadDispatcher::Instance() { return instance<MainThreadDispatcher>; }
void MainThreadDispatcher::Invoke(std::function<void()> action) {
  actions<MainThreadDispatcher>.Push(std::move(action));
}
void MainThreadDispatcher::OnCreate() { Object().KeepAcrossScenes(); }
void MainThreadDispatcher::OnFrame() { actions<MainThreadDispatcher>.RunOldest(); }

}  // namespace com::tessro
