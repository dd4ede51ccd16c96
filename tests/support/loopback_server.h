#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real web server on this machine that notes every request and gives the answers that a test has set.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    /// The path and query as they were sent.
    std::string target;
    std::string contentType;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:port", then the path.
  std::string Address(const std::string& path = {}) const;
  /// A path with no answer gives 404.
  void Answer(const std::string& path, std::string body, int status = 200);
  /// Requests for the path get no answer until the server goes.
  void Stall(const std::string& path);
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};
