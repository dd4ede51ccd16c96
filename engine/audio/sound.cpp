#include "engine/audio/sound.h"

#include <sndfile.hh>

#include "engine/asset/resources.h"
#include "engine/base/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

/// Raise it when the packer comes to render the same recipe differently.
constexpr std::string_view kRenderingVersion = "1";

const ResourceKind kRegistered = ResourceKind::Of<Sound>();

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
    if (entry.key != "kind" && entry.key != "path") Spell(entry, text);
  }
  return Folder() / (Md5Hex(text) + ".wav");
}

std::filesystem::path Sound::Folder() { return AssetsFolder() / "sounds"; }

float Sound::Length() const {
  if (!length) {
    const SndfileHandle samples(file.c_str());
    if (samples.error()) LogError("Cannot read the sound \"{}\": {}", path, samples.strError());
    length = static_cast<float>(samples.frames()) / kSampleRate;
  }
  return *length;
}

}  // namespace engine
