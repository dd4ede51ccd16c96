// Packs the table sources into the table file and the install archive that carries it.

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/zip.h"
#include "tools/pack/tables/table_set.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: pack_tables SOURCE_FOLDER ASSETS_FOLDER\n");
    return 2;
  }
  const std::filesystem::path assets = argv[2];

  const tablepack::TableSet tables = tablepack::ReadTableSources(argv[1]);
  // Every error is printed before giving up, and with even one neither the table file nor the
  // archive is written.
  for (const std::string& error : tables.errors) fmt::print(stderr, "error: {}\n", error);
  if (!tables.errors.empty()) return 1;

  const std::string bytes = tablepack::EncodeTableFile(tables);
  engine::ZipWriter archive;
  archive.Add(fmt::format("{}{}", gridloom::kFolder, gridloom::kFileName), bytes);
  // Both carry the same bytes. The archive is saved only after the table file was written, and a
  // failure of either leads to exit code 1.
  if (engine::WriteFile(assets / gridloom::kFileName, bytes) && archive.Save(assets / "ReadWritePath.zip")) return 0;

  fmt::print(stderr, "error: cannot write to {}\n", assets.string());
  return 1;
}
