/*
 * Keeps a process-wide list of exported classes and answers searches over it with copies. Both
 * public scans only supply a condition to `Scan`, which gives an empty list while the catalogue is
 * closed.
 */
#include "game/core/utils/ioc_container.h"

#include <algorithm>
#include <iterator>

namespace {

std::vector<ExportedType>& ExportedTypes() {
  // Built on first use, because exports run during static initialisation, whose order across
  // source files is not fixed.
  static std::vector<ExportedType> types;
  return types;
}

}  // namespace

bool iocContainer::Export(ExportedType type) {
  ExportedTypes().push_back(std::move(type));
  return true;
}

template <class Predicate>
std::vector<ExportedType> iocContainer::Scan(Predicate matches) {
  std::vector<ExportedType> found;
  if (open) std::ranges::copy_if(ExportedTypes(), std::back_inserter(found), matches);
  return found;
}

std::vector<ExportedType> iocContainer::ScanForAnnotatedClasses(std::string_view usingNamespaces) {
  // This is a plain text prefix: "Qel.Data" also finds "Qel.Database". Classes without a namespace
  // never match.
  return Scan([&](const auto& type) { return !type.nameSpace.empty() && type.nameSpace.starts_with(usingNamespaces); });
}

std::vector<ExportedType> iocContainer::ScanForImplementClasses(std::type_index interface) {
  return Scan([&](const auto& type) { return std::ranges::count(type.interfaces, interface) > 0; });
}
