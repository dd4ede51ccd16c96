/*
 * Registers two small target components and sends a walking target's agent to the place of
 * `targetTrans`.
 */
#include "game/targets/model/target_helpers.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(TargetShadow);
ENGINE_REGISTER(TargetStateManager);

void TargetStateManager::UpdateTargets() { navAgents->SetDestination(targetTrans->Position()); }
