#pragma once

#include "engine/asset/fields.h"
#include "engine/scene/component.h"

/// Goes once in a component's source file, inside its namespace, and lets content use the component. The further
/// arguments are the methods that buttons and clip events may call by name; they take nothing, or one int, float, bool
/// or text. The types that the component's fields refer to must be complete here.
#define ENGINE_REGISTER(Type, ...)                                                                            \
  const engine::ComponentType& Type::kComponentType = engine::ComponentType::Register<Type>(                  \
      [](engine::Component& self, engine::FieldList& list) { static_cast<Type&>(self).ListOwnFields(list); }, \
      {__VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_METHODS(Type, __VA_ARGS__)))})

#define ENGINE_DETAIL_METHODS(Type, method, ...)             \
  engine::ComponentMethod::Of<Type, &Type::method>(#method), \
      __VA_OPT__(ENGINE_DETAIL_AGAIN ENGINE_DETAIL_PARENS(Type, __VA_ARGS__))
#define ENGINE_DETAIL_AGAIN() ENGINE_DETAIL_METHODS
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) ENGINE_DETAIL_EXPAND8(ENGINE_DETAIL_EXPAND8(ENGINE_DETAIL_EXPAND8(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND8(...) ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND2(...) ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__

namespace engine {

/// A method that content can call by name.
struct ComponentMethod {
  template <class T, auto method>
  static ComponentMethod Of(std::string_view name) {
    return {name, [](Component& self, std::string_view argument) { Call(static_cast<T&>(self), method, argument); }};
  }

  std::string_view name;
  void (*call)(Component& self, std::string_view argument);

 private:
  template <class T, class Method>
  static void Call(T& self, Method method, std::string_view argument) {
    if constexpr (std::invocable<Method, T&>) {
      (self.*method)();
    } else {
      (self.*method)(ParseArgument(method, argument));
    }
  }

  template <class Result, class T, class Parameter>
  static auto ParseArgument(Result (T::*)(Parameter), std::string_view argument) {
    if constexpr (std::convertible_to<std::string, Parameter>) {
      return std::string(argument);
    } else {
      Data data;
      data.shape = argument.empty() ? Data::Shape::Null : Data::Shape::Scalar;
      data.scalar = argument;
      return Read<std::remove_cvref_t<Parameter>>(data);
    }
  }
};

/// What the engine knows of a class of component.
struct ComponentType {
  using FieldLister = void (*)(Component&, FieldList&);

  template <class T>
  static const ComponentType& Register(FieldLister listFields, std::vector<ComponentMethod> methods) {
    ComponentType type{typeid(T), nullptr,
                       [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; }, listFields,
                       std::move(methods)};
    if constexpr (!std::is_abstract_v<T>) type.make = &ComponentFactory::Make<T>;
    return Add(std::move(type));
  }

  /// By class name, with its namespaces ("Ludra.Timer") where two classes share one. Fails at `where` otherwise.
  static const ComponentType& Named(std::string_view name, const Data& where);
  /// Null when the component's own class is not registered.
  static const ComponentType* Of(const Component& component);
  /// The registered classes that the component is an instance of.
  static const std::vector<const ComponentType*>& Lineage(const Component& component);
  /// Null when the component has no such registered method.
  static const ComponentMethod* FindMethod(const Component& component, std::string_view name);

  const std::type_info& info;
  std::shared_ptr<Component> (*make)();
  bool (*isInstance)(const Component&);
  FieldLister listOwnFields;
  std::vector<ComponentMethod> methods;

 private:
  static const ComponentType& Add(ComponentType type);
};

/// Lets content write a lower-case `key: value` for `Component: {field: value}`, or for `Component: value` when no
/// field is given. Define one as a constant in the component's source file.
struct ComponentShorthand {
  ComponentShorthand(std::string_view key, std::string_view component, std::string_view field = {});

  /// Null for an unknown key.
  static const ComponentShorthand* Find(std::string_view key);

  std::string_view component, field;
};

}  // namespace engine
