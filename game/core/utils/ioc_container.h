#pragma once

#include <any>
#include <string_view>
#include <typeindex>
#include <vector>

/// A class that start-up can find by namespace or interface.
struct ExportedType {
  std::type_index type;
  /// Dotted, as in "Qel.Data".
  std::string_view nameSpace;
  std::vector<std::type_index> interfaces;
  std::any annotation;
};

/// The catalogue of such classes. Scans find nothing outside `initialize` and `deInitialize`.
class iocContainer {
 public:
  /// Call it from the initialiser of a constant in the class's source file.
  static bool Export(ExportedType type);

  static void initialize() { open = true; }
  static void deInitialize() { open = false; }

  /// The classes whose namespace starts with that text.
  static std::vector<ExportedType> ScanForAnnotatedClasses(std::string_view usingNamespaces);
  static std::vector<ExportedType> ScanForImplementClasses(std::type_index interface);

 private:
  template <class Predicate>
  static std::vector<ExportedType> Scan(Predicate matches);

  static inline bool open = false;
};
