/*
 * Keeps the process-wide table of component classes and content shorthands, filled by constants
 * defined in component source files. Add stores a class and indexes it by C++ type and by short
 * name. Content reaches a class through Named, while a live component is matched through Lineage,
 * which FindMethod searches. Each lineage is built once, at the first query, so a class has to be
 * added before that to appear in it.
 */
#include "engine/scene/registration.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/format.h"

namespace engine {
namespace {

struct Registry {
  // A deque, because the indexes hold pointers to its elements, which emplace_back leaves valid.
  std::deque<ComponentType> types;
  std::unordered_map<std::type_index, const ComponentType*> byClass;
  std::unordered_map<std::type_index, std::vector<const ComponentType*>> lineages;
  std::multimap<std::string, const ComponentType*, std::less<>> byShortName;
  std::map<std::string_view, const ComponentShorthand*> shorthands;
};

Registry& TheRegistry() {
  // Made on first use, so constants in any source file can register during static initialisation
  // whatever their order, and never deleted, so lookups still work during shutdown.
  static auto& registry = *new Registry;
  return registry;
}

std::string DottedName(const ComponentType& type) { return Replace(TypeName(type.info), "::", "."); }

// Without a dot, npos + 1 wraps to 0 and the whole name comes back; "Ludra.Timer" gives "Timer".
std::string_view ShortName(std::string_view dotted) { return dotted.substr(dotted.rfind('.') + 1); }

}  // namespace

const ComponentType& ComponentType::Add(ComponentType type) {
  Registry& registry = TheRegistry();
  const ComponentType& added = registry.types.emplace_back(std::move(type));
  registry.byClass.emplace(added.info, &added);
  registry.byShortName.emplace(ShortName(DottedName(added)), &added);
  return added;
}

const ComponentType& ComponentType::Named(std::string_view name, const Data& where) {
  const auto [first, end] = TheRegistry().byShortName.equal_range(ShortName(name));
  if (first == end) where.Fail(fmt::format("unknown component '{}'", name));
  const ComponentType* found = std::next(first) == end ? first->second : nullptr;
  for (auto at = first; !found && at != end; ++at) {
    if (DottedName(*at->second) == name) found = at->second;
  }
  if (!found) where.Fail(fmt::format("several components are called '{}'; add the namespace", name));
  if (!found->make) where.Fail(fmt::format("'{}' is only a base of other components", name));
  return *found;
}

const ComponentType* ComponentType::Of(const Component& component) {
  const auto found = TheRegistry().byClass.find(typeid(component));
  return found == TheRegistry().byClass.end() ? nullptr : found->second;
}

const std::vector<const ComponentType*>& ComponentType::Lineage(const Component& component) {
  Registry& registry = TheRegistry();
  const auto [lineage, isNew] = registry.lineages.try_emplace(typeid(component));
  if (isNew) {
    for (const ComponentType& type : registry.types) {
      if (type.isInstance(component)) lineage->second.push_back(&type);
    }
    // The class's own fields and methods hide those of its bases.
    const ComponentType* own = Of(component);
    // For an unregistered class `own` is null and matches nothing, so the bases stay in
    // registration order.
    std::stable_partition(lineage->second.begin(), lineage->second.end(),
                          [&](const auto* type) { return type == own; });
  }
  return lineage->second;
}

const ComponentMethod* ComponentType::FindMethod(const Component& component, std::string_view name) {
  for (const ComponentType* type : Lineage(component)) {
    for (const ComponentMethod& method : type->methods) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

ComponentShorthand::ComponentShorthand(std::string_view key, std::string_view component, std::string_view field)
    : component(component), field(field) {
  // The map keeps a view of the key and a pointer to this object, so both must outlive it. A
  // second shorthand for a key replaces the first.
  TheRegistry().shorthands[key] = this;
}

const ComponentShorthand* ComponentShorthand::Find(std::string_view key) {
  const auto found = TheRegistry().shorthands.find(key);
  return found == TheRegistry().shorthands.end() ? nullptr : found->second;
}

}  // namespace engine
