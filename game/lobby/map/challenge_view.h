#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/types/global_types.h"
#include "game/lobby/map/level_map.h"

namespace corvane {
struct ChallengeDataDefine;
}

namespace engine {
class Button;
}

class PageView;

/// A paged grid of level cells with buttons to the next and the previous page. It opens on the page of the next level.
class ChallengeView : public engine::Component {
 public:
  void showChallenge(const StageList& challenge, StartWorker worker);
  void Close();

 private:
  ENGINE_COMPONENT(ChallengeView, BtnRight, BtnLeft, scrollMgr);

  void OnFirstFrame() override;

  engine::Ref<engine::Button> BtnRight, BtnLeft;
  engine::Ref<PageView> scrollMgr;
};

/// The challenge rows split into normal levels and all others, in order of level, made when first asked for.
class ChallengeManager {
 public:
  using Rows = std::map<int, const corvane::ChallengeDataDefine*>;

  static ChallengeManager& instance();

  void InitChallengeData();
  static GlobalTypes::GameType GetGameType(int level);

  Rows commonChallengeData;
  Rows practiceChallengeData;
};
