#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"

namespace engine {

class Facade;
class SceneObject;

/// What a facade hands to the command and the mediators that answer to its name.
struct Notification {
  std::string name;
  std::any body;
  std::string type;
};

/// One step of work, made afresh for each notification that it is bound to.
class Command : public Tracked {
 public:
  virtual void Execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::shared_ptr<Command>()>;

template <class T>
std::shared_ptr<Command> MakeCommand() {
  return std::make_shared<T>();
}

/// Runs the commands that its constructor added, in order.
class MacroCommand : public Command {
 public:
  void Execute(const Notification& notification) final;

 protected:
  void AddSubCommand(CommandFactory factory) { subCommands.push_back(std::move(factory)); }

 private:
  std::vector<CommandFactory> subCommands;
};

/// Drives a view in answer to notifications. It counts as destroyed once its facade removes it.
class Mediator : public Tracked {
 public:
  Mediator(std::string name, Ref<SceneObject> view) : name(std::move(name)), view(std::move(view)) {}

  const std::string& Name() const { return name; }
  const Ref<SceneObject>& ViewObject() const { return view; }
  std::string Describe() const override { return name; }

 protected:
  /// The names of the notifications that it wants; asked once, when it is registered.
  virtual std::vector<std::string_view> Interests() const { return {}; }
  virtual void HandleNotification(const Notification& notification) {}
  /// The first moment at which it can own delayed calls and actions; in its constructor it cannot.
  virtual void OnRegister() {}
  virtual void OnRemove() {}

 private:
  friend class Facade;

  std::string name;
  Ref<SceneObject> view;
  std::vector<std::string> interests;
};

/// Routes notifications to commands and mediators.
class Facade {
 public:
  /// Replaces the command that was bound to that name.
  void RegisterCommand(std::string_view notificationName, CommandFactory factory);

  /// Refused, giving false, while another of the same name is registered.
  bool RegisterMediator(std::shared_ptr<Mediator> mediator);
  void RemoveMediator(std::string_view name);
  /// Empty when there is none of that name.
  Ref<Mediator> FindMediator(std::string_view name) const;

  /// Runs the bound command, then tells the interested mediators in the order of their registration.
  void SendNotification(std::string_view name, std::any body = {}, std::string type = {});

 private:
  std::map<std::string, CommandFactory, std::less<>> commands;
  std::vector<std::shared_ptr<Mediator>> mediators;
};

}  // namespace engine
