#pragma once

#include <string>

/// Any logged error fails the test, unless one of these is in scope and the error contains its text.
/// The test also fails when no such error was logged by the end of the scope.
class ExpectedError {
 public:
  enum class Needed { Once, Never };

  /// With `Needed::Never`, the errors are allowed but none need be logged.
  explicit ExpectedError(std::string text, Needed needed = Needed::Once);
  ~ExpectedError();
  ExpectedError(const ExpectedError&) = delete;
  ExpectedError& operator=(const ExpectedError&) = delete;

  int Count() const { return count; }

  /// Counts a logged error against the expectations in scope, or fails the test.
  static void Report(std::string_view error);

 private:
  std::string text;
  Needed needed;
  int count = 0;
};
