#pragma once

#include <map>
#include <string>

#include "engine/message/facade.h"
#include "engine/scene/component.h"

/// For objects that need a registered mediator but handle nothing.
class AnonymousMediator : public engine::Mediator {
 public:
  using Mediator::Mediator;
};

namespace Qel::Entity {

enum class EntityType { Entity_UI = 1, Entity_MediatorPlug, Entity_Base };
enum class MediatorEnum { Anonymous, Splash, Game, Shoot, Rec, Quit, Loading };

class Entity : public engine::Component {
 public:
  EntityType getEntityType() const { return mEntityType; }

  int UniqueID = 0;

 protected:
  EntityType mEntityType = EntityType::Entity_Base;
};

template <class Key, class Value>
class BasicObjcetManager {
 public:
  /// Replaces an earlier value, and says whether the key was new.
  bool signIn(const Key& key, Value value) { return collection.insert_or_assign(key, std::move(value)).second; }
  bool signOut(const Key& key) { return collection.erase(key) > 0; }

  std::map<Key, Value> collection;
};

/// The live mediators by name.
class MediatorManager : public BasicObjcetManager<std::string, std::shared_ptr<engine::Mediator>> {};

/// The class of mediator that a `MediatorEnum` stands for. Define one as a constant in the mediator's source file:
///
///     const auto kPlugged = Qel::Entity::MediatorType::Of<QuitMediator>(Qel::Entity::MediatorEnum::Quit);
struct MediatorType {
  using Factory = std::shared_ptr<engine::Mediator> (*)(std::string name, engine::Ref<engine::SceneObject> view);

  template <class T>
  static MediatorType Of(MediatorEnum kind) {
    const Factory make = [](std::string name, engine::Ref<engine::SceneObject> view) {
      return std::shared_ptr<engine::Mediator>(std::make_shared<T>(std::move(name), std::move(view)));
    };
    return preDefined()[kind] = {engine::TypeName(typeid(T)), make};
  }

  static std::map<MediatorEnum, MediatorType>& preDefined();

  std::string name;
  Factory make = nullptr;
};

/// Gives its object a mediator for as long as it lives.
class MediatorPlug : public Entity {
 public:
  engine::Ref<engine::SceneObject> GetView() const { return &Object(); }
  /// The mediator's key in the facade; empty when `mediatorEnum` stands for none.
  std::string Name() const;

  MediatorEnum mediatorEnum = MediatorEnum::Anonymous;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  ENGINE_COMPONENT(MediatorPlug, mediatorEnum);

  const MediatorType* Type() const;
};

}  // namespace Qel::Entity
