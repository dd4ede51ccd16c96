/*
 * Reads the table file from the data folder, checks and decodes it, and keeps the result in one
 * process-wide instance. Both ways of loading pass through the same steps: the whole file goes
 * into memory, the header is judged, and the body is decoded after a sound header. `Tables` hands
 * out what was stored and loads nothing itself, so a load has to succeed before its first call.
 */
#include "game/data/tables/data_manager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/routine/routine.h"
#include "game/data/tables/data_reader.h"

namespace {

using corvane::TableData;
using gridloom::FileState;

constexpr const char* kFailureMessage = "The game's data is missing or damaged.\nPlease restart the game.";

// Has no default branch, so a compiler that checks enum switches can point out a `FileState` added
// without a text.
const char* Describe(FileState state) {
  switch (state) {
    case FileState::OK: return "it is sound";
    case FileState::InvalidTag: return "it is not a table file";
    case FileState::InvalidVersion: return "it has another format version";
    case FileState::InvalidType: return "it was written for other tables";
    case FileState::InvalidData: return "its checksum is wrong";
  }
}

struct Decoded {
  FileState header;
  /// Null unless the header is sound.
  std::unique_ptr<TableData> tables;
};

// The header must be read first: it leaves the stream at the start of the body, where
// `Deserialize` goes on. A refused header returns with `tables` still null, while malformed data
// throws.
Decoded Decode(std::string_view bytes) {
  gridloom::Stream stream{bytes};
  gridloom::DataReader reader(stream);
  Decoded decoded{reader.ReadHeader(TableData::GetBuildID())};
  if (decoded.header == FileState::OK) {
    decoded.tables = std::make_unique<TableData>();
    TableData::Deserialize(*decoded.tables, reader);
  }
  return decoded;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  // Far more than the tables take, and little enough to read at once.
  constexpr uintmax_t kMaxBytes = 64 << 20;
  // The limit is 64 << 20 = 67,108,864 bytes.
  auto bytes = engine::ReadFile(path, kMaxBytes);
  if (!bytes) throw std::runtime_error(fmt::format("{} cannot be read, or is too large", path.filename().string()));
  return std::move(*bytes);
}

}  // namespace

DataManager& DataManager::Instance() {
  static DataManager instance;
  return instance;
}

std::filesystem::path DataManager::DefaultPath() { return engine::DataFolder() / gridloom::kFolder; }

std::unique_ptr<TableData> DataManager::Stream2Config(std::string_view bytes) { return Decode(bytes).tables; }

std::unique_ptr<TableData> DataManager::LoadDataByFile(std::string_view fileName) {
  // The view points into a temporary string, which lives until this whole statement ends and so
  // outlasts the decoding.
  return Stream2Config(ReadWholeFile(DefaultPath() / fileName));
}

engine::Routine DataManager::GetTableData(std::function<void()> callback,
                                          std::function<void(const std::string&)> onFailure) {
  const std::filesystem::path path = DefaultPath() / gridloom::kFileName;
  try {
    // A local file arrives at once, so there is never a transfer to wait for.
    downloadProgress = downloadPercent;
    Decoded decoded = Decode(ReadWholeFile(path));
    if (!decoded.tables) throw std::runtime_error(Describe(decoded.header));
    // Assigned only after decoding has succeeded, so a failed load leaves earlier tables in place.
    // A successful one destroys them, and with them whatever references `Tables` gave out.
    csvData = std::move(decoded.tables);
  } catch (const std::exception& error) {
    engine::LogError("Cannot load the tables from {}: {}", path.string(), error.what());
    if (onFailure) onFailure(kFailureMessage);
    co_return;
  }
  downloadProgress = 1;
  // Runs outside the `try`, so an exception from the callback is not reported as damaged data.
  if (callback) callback();
}

// Unlike `GetTableData`, lets exceptions reach the caller, and a refused header stores null, after
// which `Tables` throws.
void DataManager::InitData() { csvData = LoadDataByFile(gridloom::kFileName); }

const TableData& Tables() {
  const auto& tables = DataManager::Instance().csvData;
  if (!tables) throw std::logic_error("The tables are not loaded");
  return *tables;
}
