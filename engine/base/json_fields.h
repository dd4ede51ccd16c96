#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The whole number under `key` of a JSON object, or `fallback` when the key is absent. Throws `std::out_of_range`
/// when the number does not fit `Int`, and `std::invalid_argument` when the value is no number or `object` no object,
/// so that a damaged record is refused rather than read as some other number.
template <class Int, class Json>
Int IntegerField(const Json& object, std::string_view key, Int fallback) {
  static_assert(std::numeric_limits<Int>::is_integer);
  using Limits = std::numeric_limits<Int>;
  if (!object.is_object()) throw std::invalid_argument("A record must be an object");
  const auto found = object.find(key);
  if (found == object.end()) return fallback;
  if (found->is_number_unsigned()) {
    if (found->template get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max())) {
      throw std::out_of_range(std::string(key) + " is too large");
    }
    return static_cast<Int>(found->template get<std::uint64_t>());
  }
  if (found->is_number_integer()) {
    if (!std::in_range<Int>(found->template get<std::int64_t>())) throw std::out_of_range(std::string(key));
    return static_cast<Int>(found->template get<std::int64_t>());
  }
  if (found->is_number_float()) {
    const double number = found->template get<double>();
    if (!(number > static_cast<double>(Limits::min()) - 1 && number < static_cast<double>(Limits::max()) + 1)) {
      throw std::out_of_range(std::string(key) + " is out of range");
    }
    return static_cast<Int>(number);
  }
  throw std::invalid_argument(std::string(key) + " must be a number");
}

}  // namespace engine
