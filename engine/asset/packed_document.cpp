/*
 * Turns a document tree into CBOR and back. The file name is stored once beside the root, and
 * unpacking shares it among all the nodes.
 */
#include "engine/asset/packed_document.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

Json ToJson(const Data& data) {
  // `FromJson` reads these four by position, and the shape as its enum number, so changing either
  // order breaks documents already packed.
  Json node = Json::array({static_cast<int>(data.shape), data.line, data.key, data.scalar});
  for (const Data& child : data.children) node.push_back(ToJson(child));
  return node;
}

Data FromJson(const Json& node, const std::shared_ptr<const std::string>& file) {
  constexpr size_t kFirstChild = 4;
  Data data{static_cast<Data::Shape>(node.at(0).get<int>()), node.at(2), node.at(3), {}, file, node.at(1)};
  // The `at` calls above throw on a node with fewer than four elements, so this subtraction cannot
  // wrap.
  data.children.reserve(node.size() - kFirstChild);
  for (size_t i = kFirstChild; i < node.size(); ++i) data.children.push_back(FromJson(node[i], file));
  return data;
}

}  // namespace

std::string PackDocument(const Data& document) {
  std::string bytes;
  Json::to_cbor(Json::array({document.file ? *document.file : "", ToJson(document)}), bytes);
  return bytes;
}

Data UnpackDocument(std::string_view bytes) {
  try {
    const Json packed = Json::from_cbor(bytes);
    return FromJson(packed.at(1), std::make_shared<const std::string>(packed.at(0).get<std::string>()));
  } catch (const Json::exception& exception) {
    throw ContentError(std::string("damaged document: ") + exception.what());
  }
}

}  // namespace engine
