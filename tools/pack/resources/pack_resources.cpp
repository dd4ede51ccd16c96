// Packs every document under content/, but for the tables, into the game's built-in bundle.

#include <fmt/format.h>

#include "engine/asset/resources.h"
#include "engine/platform/files.h"

namespace {

std::vector<engine::Data> ReadDocuments(const std::filesystem::path& content) {
  std::vector<engine::Data> documents;
  for (const auto& file : engine::ListFiles(content, engine::Subfolders::Include)) {
    // Names are relative to the parent of the content folder, so content/a/b.yaml keeps its
    // leading "content/". The test for tables below relies on that prefix.
    const std::string name = file.lexically_relative(content.parent_path()).string();
    if (file.extension() != ".yaml" || name.starts_with("content/tables/")) continue;
    // One file may yield several documents, which are kept in the file's order. An unreadable file
    // throws here and so ends main with 1 before any bundle is written.
    for (engine::Data& document : engine::Data::ParseAll(engine::ReadFile(file).value(), name)) {
      documents.push_back(std::move(document));
    }
  }
  return documents;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: pack_resources CONTENT_FOLDER BUNDLE");
  if (!engine::WriteFile(argv[2], engine::Bundle::Pack(ReadDocuments(argv[1])))) {
    throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
  }
  return 0;
} catch (const std::exception& problem) {
  fmt::print(stderr, "{}\n", problem.what());
  return 1;
}
