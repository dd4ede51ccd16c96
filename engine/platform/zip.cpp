/*
 * Reads and packs zip archives with libzip. A reader's copies share one archive state: the handle,
 * its lock, the names listed at opening and, for an archive in memory, the bytes behind it. An
 * archive that cannot be opened leaves the reader closed. A writer gathers entries until it packs
 * them: they are added to a new archive in memory, closing that archive does the writing, and the
 * result is read back from its source. Packing throws when it fails.
 */
#include "engine/platform/zip.h"

#include <zip.h>

#include <ctime>
#include <mutex>
#include <stdexcept>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr size_t kChunkSize = 64 * 1024;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

/// The archive shares the source with its caller.
ZipHandle OpenSource(zip_source_t* source, int flags) {
  ZipHandle zip(zip_open_from_source(source, flags, nullptr), zip_discard);
  // A successful open takes over the source's one reference, so a second is added for the caller's
  // handle to free. After a failed open the caller still owns the source, and another reference
  // would leak it.
  if (zip) zip_source_keep(source);
  return zip;
}

template <class Stream>
std::optional<std::string> ReadToEnd(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t)) {
  std::string bytes;
  char chunk[kChunkSize];
  zip_int64_t count = 0;
  while ((count = read(stream, chunk, kChunkSize)) > 0) bytes.append(chunk, count);
  // A failure may come after good chunks, so what was gathered is dropped rather than passed off
  // as whole.
  if (count < 0) return std::nullopt;
  return bytes;
}

// Zip stores local time, so this is written the same in every zone.
std::time_t FixedStamp() {
  // Noon on 1 January 2000: years count from 1900, and the month left out is 0, January.
  std::tm noon = {.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

}  // namespace

struct ZipReader::Archive {
  // Guards calls into `zip`, since one libzip handle must not be used by two threads at once.
  // `names` no longer changes after opening and is read without it.
  std::mutex mutex;
  // Declared before `zip` and so destroyed after it, because the archive reads these bytes in
  // place.
  std::string bytes;
  ZipHandle zip{nullptr, zip_discard};
  std::vector<std::string> names;

  void Adopt(ZipHandle opened, std::string_view password) {
    zip = std::move(opened);
    if (!zip) return;
    if (!password.empty()) zip_set_default_password(zip.get(), std::string(password).c_str());
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip.get(), 0); ++i) {
      if (const char* name = zip_get_name(zip.get(), i, 0)) names.emplace_back(name);
    }
  }
};

ZipReader::ZipReader() : archive(std::make_shared<Archive>()) {}

ZipReader::ZipReader(const std::filesystem::path& file, std::string_view password) : ZipReader() {
  archive->Adopt({zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard}, password);
}

ZipReader ZipReader::FromBytes(std::string bytes, std::string_view password) {
  ZipReader reader;
  if (bytes.empty()) return reader;
  const std::string& kept = reader.archive->bytes = std::move(bytes);
  const SourceHandle source(zip_source_buffer_create(kept.data(), kept.size(), 0, nullptr), zip_source_free);
  reader.archive->Adopt(OpenSource(source.get(), ZIP_RDONLY), password);
  return reader;
}

bool ZipReader::IsOpen() const { return archive->zip != nullptr; }

const std::vector<std::string>& ZipReader::Names() const { return archive->names; }

bool ZipReader::Contains(std::string_view name) const {
  const std::lock_guard lock(archive->mutex);
  return IsOpen() && zip_name_locate(archive->zip.get(), std::string(name).c_str(), 0) >= 0;
}

std::optional<std::string> ZipReader::Read(std::string_view name) const {
  if (!IsOpen()) return std::nullopt;
  const std::lock_guard lock(archive->mutex);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
      zip_fopen(archive->zip.get(), std::string(name).c_str(), 0), zip_fclose);
  return entry ? ReadToEnd(entry.get(), zip_fread) : std::nullopt;
}

void ZipWriter::Add(std::string name, std::string bytes, std::optional<double> modifiedUnixSeconds) {
  entries.push_back({std::move(name), std::move(bytes), modifiedUnixSeconds});
}

std::string ZipWriter::ToBytes() const {
  // The library writes nothing at all for an empty archive; this is the bare end record.
  if (entries.empty()) return std::string("PK\x05\x06") + std::string(18, '\0');

  const SourceHandle output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  ZipHandle zip = OpenSource(output.get(), ZIP_TRUNCATE);
  for (const Entry& entry : entries) {
    // Borrows the entry's bytes, which are read only when the archive is closed.
    SourceHandle source(zip_source_buffer(zip.get(), entry.bytes.data(), entry.bytes.size(), 0), zip_source_free);
    const zip_int64_t index =
        zip_file_add(zip.get(), entry.name.c_str(), source.get(), ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    const auto check = [&](bool done) {
      if (!done) throw std::runtime_error("Cannot pack " + entry.name + ": " + zip_strerror(zip.get()));
    };
    // A failed add does not take the source, so it must still be in its handle when this throws.
    check(index >= 0);
    static_cast<void>(source.release());  // The archive owns it now.
    // An entry that cannot take its level or its password would otherwise be packed without them, as if it had.
    check(zip_set_file_compression(zip.get(), index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level) == 0);
    zip_file_set_mtime(zip.get(), index, entry.modified ? static_cast<std::time_t>(*entry.modified) : FixedStamp(), 0);
    check(password.empty() || zip_file_set_encryption(zip.get(), index, ZIP_EM_AES_256, password.c_str()) == 0);
  }
  // Closing reads the sources, compresses and encrypts. When it fails the archive still exists, so
  // the handle is released only after success and otherwise discards it.
  if (zip_close(zip.get()) != 0) throw std::runtime_error(std::string("Cannot pack: ") + zip_strerror(zip.get()));
  static_cast<void>(zip.release());  // Closing it freed it.

  if (zip_source_open(output.get()) != 0) throw std::runtime_error("Cannot read what was packed");
  return ReadToEnd(output.get(), zip_source_read).value();
}

bool ZipWriter::Save(const std::filesystem::path& file) const { return WriteFile(file, ToBytes()); }

}  // namespace engine
