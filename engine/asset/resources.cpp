/*
 * Finds documents in zip bundles, works out what they extend and turns them into shared resources.
 * A lookup takes the first bundle in `BuiltIn` that has the path; its `Contents` unpacks and
 * expands the document, and the reader registered for the kind makes the resource. Unpacked
 * documents and loaded resources stay with their entry for later calls. Providers are asked when
 * no bundle has the path.
 */
#include "engine/asset/resources.h"

#include <map>
#include <set>

#include "engine/asset/expansion.h"
#include "engine/asset/packed_document.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/folders.h"
#include "engine/platform/zip.h"
#include "engine/routine/time.h"

namespace engine {
namespace {

constexpr std::string_view kTemplateKind = "template";
constexpr std::string_view kPartKind = "part";

struct KindFunctions {
  ResourceKind::Reader read;
  ResourceKind::Provider provide;
};

// A static inside a function exists from the first call, so `ResourceKind` constants in other
// source files can register during start-up in any order.
auto& Kinds() {
  static std::map<std::string, KindFunctions, std::less<>> kinds;
  return kinds;
}

/// Searched from the front. Never freed, since statics may hold resources.
std::vector<std::shared_ptr<Bundle>>& BuiltIn() {
  static auto& bundles = *[] {
    auto* opened = new std::vector<std::shared_ptr<Bundle>>;
    const auto file = AssetsFolder() / "resources.ab";
    if (auto bundle = Bundle::Open(file)) opened->push_back(std::move(bundle));
    if (opened->empty()) LogError("The game's resources are missing: {}", file.string());
    return opened;
  }();
  return bundles;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is returned.
std::string_view LastStep(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

struct Bundle::Contents {
  // `written` is filled by `Written` and `loaded` by `Bundle::Load`, each when first needed.
  // Pointers to a `Stored` stay valid because a multimap does not move its elements.
  struct Stored {
    Entry entry;
    Data written;
    std::shared_ptr<Resource> loaded;
  };

  explicit Contents(ZipReader archive) : zip(std::move(archive)) {
    for (const std::string& name : zip.Names()) {
      const size_t slash = name.find('/');
      if (slash == std::string::npos) continue;
      const Entry entry{name.substr(0, slash), name.substr(slash + 1)};
      // Only the first slash splits: "part/ui/Button" has kind "part" and path "ui/Button". The
      // key is in lower case for lookups, while the entry keeps the spelling needed to read from
      // the zip.
      byPath.emplace(ToLower(entry.path), Stored{entry});
    }
  }

  /// An empty kind takes any but a part, and a template first.
  Stored* Find(std::string_view kind, std::string_view path) {
    Stored* found = nullptr;
    for (auto [at, end] = byPath.equal_range(ToLower(path)); at != end; ++at) {
      const std::string& storedKind = at->second.entry.kind;
      if (storedKind == (kind.empty() ? kTemplateKind : kind)) return &at->second;
      // Keeps looking after a match, since a template may still follow.
      if (kind.empty() && storedKind != kPartKind) found = &at->second;
    }
    return found;
  }

  const Data& Written(Stored& stored) const {
    if (!stored.written)
      stored.written = UnpackDocument(zip.Read(stored.entry.kind + "/" + stored.entry.path).value_or(""));
    return stored.written;
  }

  // A part wins over a document of the same kind, and that over whatever else has the path.
  const Data* OwnBase(std::string_view kind, std::string_view path) {
    for (const std::string_view wanted : {kPartKind, kind, std::string_view()}) {
      if (Stored* stored = Find(wanted, path)) return &Written(*stored);
    }
    return nullptr;
  }

  // The document's own bundle comes first, wherever it stands in the list; then the others are
  // searched from the front.
  const Data* Base(std::string_view kind, std::string_view path) {
    const Data* base = OwnBase(kind, path);
    for (size_t i = 0; !base && i < BuiltIn().size(); ++i) base = BuiltIn()[i]->contents->OwnBase(kind, path);
    return base;
  }

  Data Expanded(Stored& stored) {
    const Entry& entry = stored.entry;
    const Data& written = Written(stored);
    Data document = Expand(written, [&](std::string_view path) { return Base(entry.kind, path); });
    // Asks `written` rather than `document`, to tell a template's own name from an inherited one.
    // If "enemies/bat" extends a template named "Enemy" and gives no name, it is called "bat".
    if (entry.kind == kTemplateKind && !written["name"]) {
      std::erase_if(document.children, [](const Data& value) { return value.key == "name"; });
      document.children.push_back({Data::Shape::Scalar, "name", std::string(LastStep(entry.path))});
    }
    return document;
  }

  ZipReader zip;
  std::multimap<std::string, Stored> byPath;
};

ResourceKind::ResourceKind(std::string_view kind, Reader reader, Provider provider) {
  Kinds()[std::string(kind)] = {reader, provider};
}

ResourceRequest::ResourceRequest(std::function<Asset<Resource>()> load)
    : load(std::move(load)), startFrame(Time::Frame()) {}

// Asked for in frame 10, it is done from frame 11 on. The wait does no loading: `Result` does
// that, at the call.
bool ResourceRequest::IsDone() const { return Time::Frame() > startFrame; }

Bundle::Bundle(std::unique_ptr<Contents> contents) : contents(std::move(contents)) {}

// Defined here, where `Contents` is complete, as the `unique_ptr` needs in order to delete it.
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  ZipReader zip(file);
  return zip.IsOpen() ? std::make_shared<Bundle>(std::make_unique<Contents>(std::move(zip))) : nullptr;
}

std::shared_ptr<Bundle> Bundle::FromBytes(std::string bytes) {
  ZipReader zip = ZipReader::FromBytes(std::move(bytes));
  return zip.IsOpen() ? std::make_shared<Bundle>(std::make_unique<Contents>(std::move(zip))) : nullptr;
}

std::string Bundle::Pack(const std::vector<Data>& documents) {
  ZipWriter zip(0);
  // Maps each lower-case name to where it was written. "template/Bat" and "template/bat" clash,
  // while the same path under another kind does not.
  std::map<std::string, std::string> places;
  for (const Data& written : documents) {
    for (const Data& document : SplitByPath(written)) {
      const std::string_view kind = document["kind"] ? std::string_view(document["kind"].Text()) : kTemplateKind;
      const std::string name = fmt::format("{}/{}", kind, document["path"].Text());
      const auto [place, isNew] = places.emplace(ToLower(name), document.Where());
      if (!isNew) document.Fail(fmt::format("'{}' is also at {}", document["path"].Text(), place->second));
      // Packed as written; `extends` is worked out when the document is asked for, so a base may
      // be in another bundle.
      zip.Add(name, PackDocument(document));
    }
  }
  return zip.ToBytes();
}

std::vector<Bundle::Entry> Bundle::Entries() const {
  std::vector<Entry> entries;
  for (const auto& [path, stored] : contents->byPath) entries.push_back(stored.entry);
  return entries;
}

bool Bundle::Contains(std::string_view kind, std::string_view path) const {
  return contents->Find(kind, path) != nullptr;
}

Data Bundle::Document(std::string_view kind, std::string_view path) const {
  Contents::Stored* stored = contents->Find(kind, path);
  return stored ? contents->Expanded(*stored) : Data();
}

std::shared_ptr<Resource> Bundle::Load(std::string_view kind, std::string_view path) {
  Contents::Stored* stored = contents->Find(kind, path);
  if (!stored) return nullptr;
  if (!stored->loaded) {
    const Data document = contents->Expanded(*stored);
    // Uses the entry's kind, because the `kind` asked for may be empty.
    const auto functions = Kinds().find(stored->entry.kind);
    if (functions == Kinds().end()) document.Fail(fmt::format("unknown kind '{}'", stored->entry.kind));
    // If the reader throws or returns null, nothing is kept and the next call tries again.
    stored->loaded = functions->second.read(document);
    if (!stored->loaded) return nullptr;
    stored->loaded->path = stored->entry.path;
    // A name set by the reader takes precedence over the path.
    if (stored->loaded->name.empty()) stored->loaded->name = LastStep(stored->entry.path);
  }
  return stored->loaded;
}

std::shared_ptr<Resource> detail::LoadResource(std::string_view kind, std::string_view path) {
  for (const auto& bundle : BuiltIn()) {
    // The first bundle with the path decides, even if its load gives null.
    if (bundle->Contains(kind, path)) return bundle->Load(kind, path);
  }
  for (const auto& [name, functions] : Kinds()) {
    // An empty kind asks the providers in alphabetical order of kind, and the first result wins.
    if (!functions.provide || (!kind.empty() && kind != name)) continue;
    if (auto provided = functions.provide(path)) return provided;
  }
  return nullptr;
}

void detail::ThrowMissingResource(std::string_view path, const char* where) {
  const std::string_view signature = where;
  // `where` is a `__PRETTY_FUNCTION__` text that ends in the template argument, such as "[T =
  // Clip]"; that end tells which type was wanted. It must contain a '['.
  throw ContentError(fmt::format("missing resource '{}' {}", path, signature.substr(signature.rfind('['))));
}

ResourceRequest Resources::LoadAcrossFrames(std::string path, std::string_view kind) {
  // Copies the kind, since the caller's view may be gone by the time `Result` runs.
  return ResourceRequest(
      [path = std::move(path), kind = std::string(kind)] { return detail::LoadResource(kind, path); });
}

bool Resources::Exists(std::string_view kind, std::string_view path) {
  for (const auto& bundle : BuiltIn()) {
    if (bundle->Contains(kind, path)) return true;
  }
  // Only a provider can answer now, and it does so by supplying the resource, so this check can
  // cost a load.
  return detail::LoadResource(kind, path) != nullptr;
}

std::vector<std::string> Resources::List(std::string_view kind, std::string_view prefix) {
  const std::string start = ToLower(prefix);
  // The set sorts the paths and merges those found in several bundles or kinds.
  std::set<std::string> paths;
  for (const auto& bundle : BuiltIn()) {
    for (const Bundle::Entry& entry : bundle->Entries()) {
      if ((kind.empty() || entry.kind == kind) && ToLower(entry.path).starts_with(start)) paths.insert(entry.path);
    }
  }
  return {paths.begin(), paths.end()};
}

Data Resources::Document(std::string_view kind, std::string_view path) {
  for (const auto& bundle : BuiltIn()) {
    if (bundle->Contains(kind, path)) return bundle->Document(kind, path);
  }
  return {};
}

Data Resources::ExpandDocument(const Data& written) {
  // `Base` starts at the front bundle and goes on to the rest; with no bundle at all, `at` throws
  // when a base is looked up.
  return Expand(written, [](std::string_view path) { return BuiltIn().at(0)->contents->Base({}, path); });
}

void Resources::Define(std::string_view yaml) {
  // Each call puts its bundle in front of earlier ones, so the latest definition wins. Assets
  // already loaded keep the resource they hold.
  BuiltIn().insert(BuiltIn().begin(), Bundle::FromBytes(Bundle::Pack(Data::ParseAll(yaml, "text"))));
}

void Resources::Mount(std::shared_ptr<Bundle> bundle) { BuiltIn().push_back(std::move(bundle)); }

}  // namespace engine
