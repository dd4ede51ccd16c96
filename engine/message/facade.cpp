/*
 * Runs the command bound to a notification's name, then passes the notification to the mediators
 * that listed that name when they were registered. The facade shares ownership of its mediators
 * and delivers over a copy of the list, so handlers may register or remove mediators meanwhile.
 */
#include "engine/message/facade.h"

#include <algorithm>

namespace engine {
namespace {

void Run(const CommandFactory& factory, const Notification& notification) {
  const std::shared_ptr<Command> command = factory();
  Guarded(command.get(), [&] { command->Execute(notification); });
}

}  // namespace

void MacroCommand::Execute(const Notification& notification) {
  for (const CommandFactory& factory : subCommands) Run(factory, notification);
}

void Facade::RegisterCommand(std::string_view notificationName, CommandFactory factory) {
  commands[std::string(notificationName)] = std::move(factory);
}

bool Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  if (FindMediator(mediator->name)) return false;
  for (const std::string_view interest : mediator->Interests()) mediator->interests.emplace_back(interest);
  // Listed before `OnRegister`, so that a notification sent from there already reaches the
  // mediator.
  mediators.push_back(mediator);
  Guarded(mediator.get(), [&] { mediator->OnRegister(); });
  return true;
}

void Facade::RemoveMediator(std::string_view name) {
  const auto found = std::ranges::find(mediators, name, &Mediator::name);
  if (found == mediators.end()) return;
  // Keeps the mediator alive for `OnRemove` after the list has let go of it.
  const std::shared_ptr<Mediator> mediator = *found;
  mediators.erase(found);
  Guarded(mediator.get(), [&] { mediator->OnRemove(); });
  mediator->MarkDestroyed();
}

Ref<Mediator> Facade::FindMediator(std::string_view name) const {
  const auto found = std::ranges::find(mediators, name, &Mediator::name);
  return found == mediators.end() ? nullptr : found->get();
}

void Facade::SendNotification(std::string_view name, std::any body, std::string type) {
  const Notification notification{std::string(name), std::move(body), std::move(type)};
  if (const auto bound = commands.find(name); bound != commands.end()) Run(bound->second, notification);
  // Copied after the command has run, so a mediator that the command registers hears this same
  // notification. One removed during the loop fails the `IsAlive` check.
  for (const auto snapshot = mediators; const auto& mediator : snapshot) {
    if (!mediator->IsAlive() || std::ranges::count(mediator->interests, name) == 0) continue;
    Guarded(mediator.get(), [&] { mediator->HandleNotification(notification); });
  }
}

}  // namespace engine
