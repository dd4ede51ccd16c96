/*
 * Turns the enum value set on a scene object into a live mediator, registered under its type's
 * name in the facade and in `MediatorMgr` if there is one.
 */
#include "game/core/mediator_plug.h"

#include "engine/scene/registration.h"
#include "game/core/core.h"
#include "game/core/orrin_facade.h"

namespace Qel::Entity {
namespace {

// Initialising this constant is what enters the anonymous type in the table.
const auto kPlugged = MediatorType::Of<AnonymousMediator>(MediatorEnum::Anonymous);

}  // namespace

using QelCore::Core;

ENGINE_REGISTER(MediatorPlug);

// The map is made on first call, so constants in other source files can register during static
// initialisation in whatever order they run.
std::map<MediatorEnum, MediatorType>& MediatorType::preDefined() {
  static auto& types = *new std::map<MediatorEnum, MediatorType>;
  return types;
}

const MediatorType* MediatorPlug::Type() const {
  const auto found = MediatorType::preDefined().find(mediatorEnum);
  return found == MediatorType::preDefined().end() ? nullptr : &found->second;
}

std::string MediatorPlug::Name() const { return Type() ? Type()->name : ""; }

void MediatorPlug::OnCreate() {
  mEntityType = EntityType::Entity_MediatorPlug;
  if (!Type()) return;
  const std::shared_ptr<engine::Mediator> mediator = Type()->make(Name(), GetView());
  QelCore::OrrinFacade::Instance().RegisterMediator(mediator);
  if (Core::MediatorMgr) Core::MediatorMgr->signIn(Name(), mediator);
}

void MediatorPlug::OnDestroy() {
  if (Core::MediatorMgr) Core::MediatorMgr->signOut(Name());
  QelCore::OrrinFacade::Instance().RemoveMediator(Name());
}

}  // namespace Qel::Entity
