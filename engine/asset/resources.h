#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/asset/data.h"
#include "engine/asset/resource.h"

namespace engine {

/// Tells the loader how to make one kind of resource. Define one as a constant in the kind's source file.
struct ResourceKind {
  using Reader = std::shared_ptr<Resource> (*)(const Data&);
  /// Supplies resources that have no document (sprites come from atlases); null for an unknown path.
  using Provider = std::shared_ptr<Resource> (*)(std::string_view path);

  ResourceKind(std::string_view kind, Reader reader, Provider provider = nullptr);

  template <class T>
  static ResourceKind Of(Provider provider = nullptr) {
    return {T::kKind, [](const Data& data) -> std::shared_ptr<Resource> { return T::Read(data); }, provider};
  }
};

/// A load that ends in a later frame; a routine can `co_await` it.
class ResourceRequest {
 public:
  ResourceRequest() = default;
  explicit ResourceRequest(std::function<Asset<Resource>()> load);

  bool IsDone() const;
  float Progress() const { return IsDone() ? 1 : 0; }
  /// Empty when there is no such resource.
  Asset<Resource> Result() const { return load ? load() : nullptr; }

 private:
  std::function<Asset<Resource>()> load;
  int startFrame = -1;
};

/// A zip of packed documents. Paths ignore case; resources of different kinds may share one.
class Bundle {
 public:
  /// Null when the file is missing or is no bundle.
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<Bundle> FromBytes(std::string bytes);
  /// The bytes of a bundle of these documents, each of which has a `path` and, unless it is a template, a `kind`.
  static std::string Pack(const std::vector<Data>& documents);

  struct Entry {
    std::string kind, path;
  };
  std::vector<Entry> Entries() const;
  bool Contains(std::string_view kind, std::string_view path) const;
  /// Nothing when there is no such document.
  Data Document(std::string_view kind, std::string_view path) const;

  /// Read once, then shared. An empty kind takes any. Null when missing; throws `ContentError` when faulty.
  std::shared_ptr<Resource> Load(std::string_view kind, std::string_view path);

  struct Contents;
  explicit Bundle(std::unique_ptr<Contents> contents);
  ~Bundle();

 private:
  friend class Resources;

  std::unique_ptr<Contents> contents;
};

/// The resources built from `content/`.
class Resources {
 public:
  /// Empty when there is no such resource. Nothing is logged then: callers probe for optional ones.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::LoadResource(T::kKind, path));
  }
  /// Like `Load`, for a resource that must be there: throws when it is not.
  template <class T>
  static Asset<T> Require(std::string_view path) {
    auto asset = Load<T>(path);
    if (!asset) detail::ThrowMissingResource(path, __PRETTY_FUNCTION__);
    return asset;
  }
  /// Whatever answers to the path, a template first.
  static Asset<Resource> LoadAny(std::string_view path) { return detail::LoadResource({}, path); }
  static ResourceRequest LoadAcrossFrames(std::string path, std::string_view kind = {});

  static bool Exists(std::string_view kind, std::string_view path);
  /// The paths of one kind, or of every kind when `kind` is empty, that start with `prefix`, sorted.
  static std::vector<std::string> List(std::string_view kind, std::string_view prefix = {});
  static Data Document(std::string_view kind, std::string_view path);

  /// Works out the `extends` and parameters of a document that is in no bundle.
  static Data ExpandDocument(const Data& written);

  /// Adds YAML documents, which may extend built ones and take precedence over them; for tests and tools.
  static void Define(std::string_view yaml);
  /// Makes a bundle's resources loadable by path, where no built one has that path.
  static void Mount(std::shared_ptr<Bundle> bundle);
};

}  // namespace engine
