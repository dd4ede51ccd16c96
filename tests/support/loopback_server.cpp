/*
 * Runs an HTTP server on its own thread and answers from a table that the test fills. Handlers and
 * the test's calls share the table, the request log and the closing flag under one mutex. Stalled
 * handlers sleep until the destructor wakes them.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

struct LoopbackServer::State {
  struct Reply {
    std::string body;
    int status = 404;
    bool stalls = false;
  };

  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
    // Looked up by path without the query, so "/a?x=1" gets the answer for "/a". An unknown path
    // gains a default entry, which is the 404.
    const Reply reply = replies[request.path];
    // Waiting releases the mutex, so other requests and the test can go on meanwhile.
    if (reply.stalls) closed.wait(lock, [this] { return closing; });
    response.status = reply.status;
    response.set_content(reply.body, "text/plain");
  }

  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::map<std::string, Reply> replies;
  std::vector<Request> requests;

  httplib::Server server;
  int port = 0;
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);
  const httplib::Server::Handler serve = [this](const auto& request, auto& response) {
    state->Serve(request, response);
  };
  state->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  // Binding comes before the thread starts, so the port is known as soon as the constructor
  // returns.
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) throw std::runtime_error("Cannot listen on the loopback address");
  state->thread = std::jthread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state->mutex);
    // Must come before the join, which would otherwise wait for a stalled handler that nothing
    // wakes.
    state->closing = true;
  }
  state->closed.notify_all();
  state->server.stop();
  state->thread.join();
}

std::string LoopbackServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(state->mutex);
  // Replaces the whole entry, so a stall set earlier on this path ends for later requests.
  state->replies[path] = {std::move(body), status};
}

void LoopbackServer::Stall(const std::string& path) {
  const std::lock_guard lock(state->mutex);
  state->replies[path].stalls = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->requests;
}
