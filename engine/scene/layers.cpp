/*
 * Translates between layer names and numbers by the `Layers` document, and reads layer masks from
 * content.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/asset/resources.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "layers";
constexpr int kLayerCount = 32;

// The document is fetched on the first call and kept from then on.
const Data& Layers() {
  static const Data layers = Resources::Document(kKind, "Layers");
  return layers;
}

const ResourceKind kRegistered(kKind, [](const Data&) { return std::make_shared<Resource>(); });

}  // namespace

int LayerNamed(std::string_view name) { return Layers().Required(name).Int(); }

std::string LayerName(int layer) {
  for (const Data& entry : Layers().Entries()) {
    if (entry.Int() == layer) return entry.key;
  }
  return {};
}

int ReadLayer(const Data& data) {
  // A number is taken as it is, a name is looked up. The range check covers both and keeps the
  // shift in `LayerMask::Only` below 32.
  const Data& number = data.IsNumber() ? data : Layers()[data.Text()];
  if (!number || number.Int() < 0 || number.Int() >= kLayerCount)
    data.Fail(fmt::format("unknown layer '{}'", data.Text()));
  return number.Int();
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Only(LayerNamed(name));
  return mask;
}

void LayerMask::ReadFrom(const Data& data, const ReadContext& context) {
  if (data.IsScalar()) {
    *this = data.Text() == "all" ? All() : Only(ReadLayer(data));
  } else if (data.IsMap()) {
    data.AllowKeys({"except"});
    ReadFrom(data["except"], context);
    // With layers 0 and 2 excepted, the inner read gives 5, and inverting it leaves every bit but
    // those two.
    bits = ~bits;
  } else {
    bits = 0;
    for (const Data& item : data.Items()) bits |= Only(ReadLayer(item)).bits;
  }
}

}  // namespace engine
