/*
 * Evaluates a sum by recursive descent, eating the text from the front. `Sum` calls `Product`,
 * which calls `Factor`, so the depth of the call sets how tightly an operator binds; a bracket
 * leads back to `Sum`.
 */
#include "engine/asset/arithmetic.h"

#include <charconv>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

/// A mistake yields NaN, which spreads to the result.
class Calculator {
 public:
  explicit Calculator(std::string_view text) : rest(text) {}

  double Whole() {
    const double value = Sum();
    SkipBlanks();
    return rest.empty() ? value : NAN;
  }

 private:
  // Works from left to right, so 2 - 3 - 4 is -5.
  double Sum() {
    for (double value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        value /= Factor();
      } else if (Take("%")) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  // A sign or function takes just the next factor: `floor 7 / 2` is 3.5, while `floor(7 / 2)` is
  // 3.
  double Factor() {
    if (Take("-")) return -Factor();
    if (Take("floor")) return std::floor(Factor());
    if (Take("sin")) return std::sin(glm::radians(Factor()));
    if (Take("cos")) return std::cos(glm::radians(Factor()));
    if (Take("(")) {
      const double value = Sum();
      return Take(")") ? value : NAN;
    }
    double value = NAN;
    // On failure `from_chars` leaves `value` at NaN. It does not skip blanks itself, but the
    // failed `Take` calls above have done so.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    return value;
  }

  bool Take(std::string_view token) {
    SkipBlanks();
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  void SkipBlanks() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
  }

  std::string_view rest;
};

}  // namespace

std::optional<double> Calculate(std::string_view sum) {
  const double value = Calculator(sum).Whole();
  // Refuses infinity as well as NaN, so 1 / 0 gives nothing.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
