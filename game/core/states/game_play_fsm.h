#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/singleton.h"
#include "game/core/states/state_param.h"

namespace Qel::FSM {

enum class GameState { None = 1, Logined, Logout, MuteChanged, LevelChanged, Init, ReLogIn };

/// The payload of `GameState::LevelChanged`: the scene that was left, and the one that was loaded.
struct LevelChanged {
  std::string curLevel;
  std::string targetLevel;
};

class IGameState {
 public:
  using Param = StateParam<GameState>;

  virtual ~IGameState() = default;
  virtual void OnLogin(const Param& param) {}
  virtual void OnLevelChanged(const Param& param) {}
  virtual void OnMuteChanged(const Param& param) {}
};

/// Tells its receivers of scene changes and of the music being muted.
class GamePlayFSM : public Singleton<GamePlayFSM> {
 public:
  /// The receiver, which must be `Tracked`, is kept for good.
  template <class Receiver>
  void registerStateReceiver(Receiver* listener) {
    if (listener) receivers.emplace_back(listener, listener);
  }
  void handleStateChg(IGameState::Param param, GameState NowState);
  /// Sends `MuteChanged`, whose payload is these `Qel::Sound::MuteType` bits.
  void ReportMuteChanged(int16_t muteFlags) { handleStateChg({.obj = muteFlags}, GameState::MuteChanged); }

  const std::string& LastScene() const { return lastScene; }
  const std::string& CurScene() const { return curScene; }

 private:
  void RememberScenes(const IGameState::Param& param);

  GameState mNowState = GameState::None;
  std::vector<std::pair<IGameState*, engine::Owner>> receivers;
  std::string lastScene;
  std::string curScene = "Splash";
};

}  // namespace Qel::FSM
