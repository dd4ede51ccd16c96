#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Data;

/// Something loaded by path and shared: a template, clip, material, sprite, sound...
///
/// A kind of resource derives from this and declares
///   static constexpr std::string_view kKind = "clip";   // what its documents say after `kind:`
///   static std::shared_ptr<Clip> Read(const Data& document);   // without the `kind` and `path` keys
/// and its source file defines `const ResourceKind kRegistered = ResourceKind::Of<Clip>();` (resources.h).
class Resource {
 public:
  virtual ~Resource() = default;

  /// The last step of the path.
  std::string name;
  /// Empty for one that was made in code or written in place.
  std::string path;
};

namespace detail {
std::shared_ptr<Resource> LoadResource(std::string_view kind, std::string_view path);
[[noreturn]] void ThrowMissingResource(std::string_view path, const char* where);
}  // namespace detail

/// A shared handle to a resource, loaded when first used. False when empty; throws when followed while empty.
/// In content it is written as a path, or as the resource's document in place.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Asset(std::shared_ptr<U> resource) : resource(std::move(resource)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Asset(const Asset<U>& other) : resource(other.Shared()) {}

  static Asset Lazy(std::string path) {
    Asset asset;
    asset.kind = T::kKind;
    asset.path = std::move(path);
    return asset;
  }

  explicit operator bool() const { return Loaded() != nullptr; }
  T* Get() const { return static_cast<T*>(Loaded().get()); }
  std::shared_ptr<T> Shared() const { return std::static_pointer_cast<T>(Loaded()); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) detail::ThrowMissingResource(path, __PRETTY_FUNCTION__);
    return Get();
  }

  /// Empty when the resource is no `U`.
  template <class U>
  Asset<U> As() const {
    return std::dynamic_pointer_cast<U>(Loaded());
  }

  bool operator==(const Asset& other) const { return Loaded() == other.Loaded(); }

 private:
  const std::shared_ptr<Resource>& Loaded() const {
    if (!resource && !path.empty()) resource = detail::LoadResource(kind, path);
    return resource;
  }

  mutable std::shared_ptr<Resource> resource;
  std::string_view kind;
  std::string path;
};

}  // namespace engine
