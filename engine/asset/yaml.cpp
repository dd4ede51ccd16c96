/*
 * Turns YAML text into `Data` trees. `ParseAll` loads the documents, skips the null ones and has
 * `Convert` build each tree recursively; `Parse` takes the first of them, or an empty `Data` when
 * there is none. The nodes of one call share a single string with the file name.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/asset/data.h"

namespace engine {
namespace {

Data Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
  Data data;
  data.file = file;
  // yaml-cpp counts lines from 0, people from 1. A null node matches none of the branches below
  // and keeps the default shape.
  data.line = node.Mark().line + 1;
  if (node.IsScalar()) {
    data.shape = Data::Shape::Scalar;
    data.scalar = node.Scalar();
  } else if (node.IsSequence()) {
    data.shape = Data::Shape::List;
    for (const YAML::Node& item : node) data.children.push_back(Convert(item, file));
  } else if (node.IsMap()) {
    data.shape = Data::Shape::Map;
    for (const auto& pair : node) {
      Data entry = Convert(pair.second, file);
      entry.key = pair.first.Scalar();
      entry.line = pair.first.Mark().line + 1;
      // The lookup comes before the push, or the entry would find itself.
      if (data[entry.key]) entry.Fail(fmt::format("'{}' is written twice", entry.key));
      data.children.push_back(std::move(entry));
    }
  }
  return data;
}

}  // namespace

std::vector<Data> Data::ParseAll(std::string_view yaml, std::string_view fileName) {
  const auto file = std::make_shared<const std::string>(fileName);
  std::vector<Data> documents;
  try {
    for (const YAML::Node& node : YAML::LoadAll(std::string(yaml))) {
      if (!node.IsNull()) documents.push_back(Convert(node, file));
    }
  } catch (const YAML::Exception& exception) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, exception.mark.line + 1, exception.msg));
  }
  return documents;
}

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
  std::vector<Data> documents = ParseAll(yaml, fileName);
  return documents.empty() ? Data() : std::move(documents.front());
}

}  // namespace engine
