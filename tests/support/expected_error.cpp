/*
 * Expectations list themselves while they live, and Report looks through that list for each error;
 * one mutex guards the list and the counts.
 */
#include "tests/support/expected_error.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

std::mutex mutex;
std::vector<ExpectedError*> expectations;

}  // namespace

ExpectedError::ExpectedError(std::string text, Needed needed) : text(std::move(text)), needed(needed) {
  const std::scoped_lock lock(mutex);
  expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
  const std::scoped_lock lock(mutex);
  std::erase(expectations, this);
  if (count == 0 && needed == Needed::Once) ADD_FAILURE() << "No error was logged that contains: " << text;
}

void ExpectedError::Report(std::string_view error) {
  const std::scoped_lock lock(mutex);
  // The oldest match takes the error alone: with "disk" and then "disk full" in scope, "disk full"
  // counts only for the first.
  for (ExpectedError* expectation : expectations) {
    if (error.find(expectation->text) == std::string_view::npos) continue;
    ++expectation->count;
    return;
  }
  ADD_FAILURE() << "Unexpected error: " << error;
}
