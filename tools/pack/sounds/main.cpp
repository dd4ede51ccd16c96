// Renders every sound of the packed resources whose samples are not there yet, and removes those no longer wanted.

#include <atomic>
#include <thread>

#include "engine/asset/resources.h"
#include "engine/audio/sound.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "tools/pack/sounds/studio.h"

namespace {

using engine::Sound;
using Documents = std::map<std::filesystem::path, engine::Data>;

Documents DocumentsByFile() {
  Documents documents;
  for (const std::string& path : engine::Resources::List(Sound::kKind)) {
    const engine::Data document = engine::Resources::Document(Sound::kKind, path);
    // When two documents name the same file, emplace keeps the first, so no two workers ever write
    // one file.
    documents.emplace(Sound::FileOf(document), document);
  }
  return documents;
}

bool Render(const engine::Data& document, const std::filesystem::path& file) {
  try {
    // The samples are made in a folder beside the target and renamed into place once complete. A
    // half-written target would pass for finished in the next run, which looks only at whether the
    // file exists.
    const std::filesystem::path scratch = file.string() + ".work";
    const pack::Studio studio(scratch);
    studio.Render(pack::Recipe::Read(document)).SaveWav(scratch / "done.wav");
    std::filesystem::rename(scratch / "done.wav", file);
    return true;
  } catch (const engine::ContentError& error) {
    engine::LogError("{}", error.what());
  } catch (const std::exception& error) {
    engine::LogError("{}: {}", document.Where(), error.what());
  }
  return false;
}

bool RenderMissing(const Documents& documents) {
  const std::vector<Documents::value_type> jobs(documents.begin(), documents.end());
  std::atomic<size_t> next = 0;
  std::atomic<bool> succeeded = true;
  // hardware_concurrency may return 0 when it cannot tell, and one worker must remain.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic increment gives each index to one worker. A failed job does not stop the
      // others; it only makes the exit code 1.
      for (size_t i; (i = next++) < jobs.size();) {
        const auto& [file, document] = jobs[i];
        if (!engine::FileExists(file) && !Render(document, file)) succeeded = false;
      }
    });
  }
  // Destroying a jthread joins it, so all results are in before `succeeded` is read.
  workers.clear();
  return succeeded;
}

}  // namespace

int main() {
  engine::SetFlushToDisk(false);
  const Documents documents = DocumentsByFile();
  for (const std::filesystem::path& file : engine::ListFiles(Sound::Folder())) {
    if (!documents.contains(file)) engine::RemoveFile(file);
  }
  return RenderMissing(documents) ? 0 : 1;
}
