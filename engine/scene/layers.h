#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Data;
struct ReadContext;

/// Layers are named in content/layers.yaml. Throws for an unknown name.
int LayerNamed(std::string_view name);
/// Empty for a layer without a name.
std::string LayerName(int layer);
/// From a name or a number.
int ReadLayer(const Data& data);

/// A set of layers. In content: `all`, a layer, a list of layers, or `{except: [...]}`.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  bool operator==(const LayerMask&) const = default;

  void ReadFrom(const Data& data, const ReadContext& context);

  uint32_t bits = 0;
};

}  // namespace engine
