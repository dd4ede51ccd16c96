/*
 * Finds a sound's rendered file by its recipe and reads its length and samples when they are first
 * needed. `ReadAhead` moves the read to a background thread; `Length` and `TakeSamples` first call
 * `Settle` to collect that result, then read the file themselves if something is still lacking.
 */
#include "engine/audio/sound.h"

#include <sndfile.hh>
#include <utility>

#include "engine/asset/resources.h"
#include "engine/audio/mixer.h"
#include "engine/base/background.h"
#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

/// Raise it when the packer comes to render the same recipe differently.
constexpr std::string_view kRenderingVersion = "2";

const ResourceKind kRegistered = ResourceKind::Of<Sound>();

// Brackets keep the nesting distinct: a key `a` with value 1 gives "(a:1)", while a list item,
// having no key, gives "(:1)".
void Spell(const Data& data, std::string& text) {
  text += fmt::format("({}:{}", data.key, data.scalar);
  for (const Data& child : data.children) Spell(child, text);
  text += ')';
}

}  // namespace

std::shared_ptr<Sound> Sound::Read(const Data& document) {
  auto sound = std::make_shared<Sound>();
  sound->file = FileOf(document);
  return sound;
}

std::filesystem::path Sound::FileOf(const Data& recipe) {
  std::string text(kRenderingVersion);
  for (const Data& entry : recipe.Entries()) {
    // Left out of the digest, so recipes that differ in just these two share one file.
    if (entry.key != "kind" && entry.key != "path") Spell(entry, text);
  }
  return Folder() / (Md5Hex(text) + ".wav");
}

std::filesystem::path Sound::Folder() { return AssetsFolder() / "sounds"; }

Sound::Contents Sound::ReadFile(const std::filesystem::path& file, bool withSamples) {
  SndfileHandle handle(file.c_str());
  if (handle.error()) return {.fault = handle.strError()};
  Contents contents{.length = static_cast<float>(handle.frames()) / kSampleRate};
  if (withSamples) {
    contents.samples.resize(handle.frames() * kChannels);
    handle.read(contents.samples.data(), std::ssize(contents.samples));
  }
  return contents;
}

void Sound::Keep(Contents contents) const {
  if (!contents.fault.empty()) LogError("Cannot read the sound \"{}\": {}", path, contents.fault);
  length = contents.length;
  aheadSamples = std::move(contents.samples);
}

void Sound::Settle() const {
  if (ahead.valid()) Keep(ahead.get());
}

float Sound::Length() const {
  Settle();
  // A failed read also sets `length`, to 0, so it is not tried again here.
  if (!length) Keep(ReadFile(file, false));
  return *length;
}

void Sound::ReadAhead() const {
  if (length || ahead.valid()) return;
  // The job has its own copy of the path, so it does not need this sound to stay alive.
  ahead = Background::Run([file = file, withSamples = Mixer::IsOpen()] { return ReadFile(file, withSamples); });
}

std::vector<short> Sound::TakeSamples() const {
  Settle();
  // An earlier read may have fetched just the length, or the samples may have been handed over
  // already.
  if (aheadSamples.empty()) Keep(ReadFile(file, true));
  return std::exchange(aheadSamples, {});
}

}  // namespace engine
