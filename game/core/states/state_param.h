#pragma once

#include <any>

namespace Qel::FSM {

/// One change of a state machine, as its receivers see it.
template <class State>
struct StateParam {
  State prevGameState = State::None;
  State NowGameState = State::None;
  std::any obj;
};

}  // namespace Qel::FSM
