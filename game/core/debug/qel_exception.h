/*
 * Adds a default message to the standard runtime error.
 */
#pragma once

#include <stdexcept>

/// The framework's own exception.
class QelException : public std::runtime_error {
 public:
  QelException() : runtime_error("invalidate argument") {}
  using runtime_error::runtime_error;
};
