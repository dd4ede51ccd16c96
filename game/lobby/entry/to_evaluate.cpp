/*
 * Asks for a rating, stores the level at which to ask next, and resumes the way into the level.
 * Both buttons update the stored level before Continue closes the popup and follows whichever of
 * item and level was set. OnChoise is static, so it can also open a pre-level panel without this
 * popup.
 */
#include "game/lobby/entry/to_evaluate.h"

#include <algorithm>
#include <array>

#include "engine/animation/clip_player.h"
#include "engine/platform/device.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/lobby/entry/pre_level_panel.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/shell/game_view.h"
#include "game/ui/toasts/multiple_languages_info.h"

using engine::Device;

ENGINE_REGISTER(ToEvaluate, OnClickGo, OnClickLater);

namespace {

// Matches no entry of popUplevels, so OnClickLater leaves it in place once stored.
constexpr int kNever = -1;
/// The levels at which the player is asked.
constexpr std::array popUplevels = {7, 25, 50, 100};

}  // namespace

void ToEvaluate::OnCreate() {
  mAni->Play("EvaluationOfpromptAniNew");
  SetTheLanguage();
}

void ToEvaluate::SetTheLanguage() {
  const auto& prompts = MultipleLanguagesInfo::languageDic;
  const auto found = prompts.find(Device::SystemLanguage());
  inviteLanguage->text = found != prompts.end() ? found->second.inviteLanguage : "";
}

void ToEvaluate::OnClickGo() {
  Device::OpenLink("market://details?id=" + Device::Identity().identifier);
  Global::SetAssessmentLevel(kNever);
  Continue();
}

void ToEvaluate::OnClickLater() {
  const auto asked = std::ranges::find(popUplevels, Global::assessmentLevel());
  // Moves on to the next entry: 25 becomes 50, and 100, the last, becomes kNever. A stored level
  // that is not in the list stays unchanged.
  if (asked != popUplevels.end()) Global::SetAssessmentLevel(asked + 1 != popUplevels.end() ? asked[1] : kNever);
  Continue();
}

void ToEvaluate::Continue() {
  Object().Destroy();
  if (item) item->OnLevelEnter();
  if (level > 0) OnChoise(level);
}

void ToEvaluate::OnChoise(int levelID, StartWorker worker) {
  constexpr float kDelay = 0.8f;
  const auto stage = StageWrapperData::OfLevel(levelID);
  // There is nothing to open beyond the last level, or once the lobby is gone.
  if (!stage->challengeData || !GameView::root) return;
  // The stage and the worker are captured by value to outlast this call. The tween is tied to the
  // lobby's root because the panel opens under it.
  engine::Tween::Delay(nullptr, kDelay, [stage, worker] {
    PreLevelPanel::Open(stage, worker, GameView::root);
  }).On(GameView::root);
}
