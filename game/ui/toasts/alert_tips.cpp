/*
 * Creates a toast from its prefab, gives it the text and lets it play one clip before it destroys
 * itself.
 */
#include "game/ui/toasts/alert_tips.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/game.h"
#include "game/ui/kit/kit_utils.h"

ENGINE_REGISTER(AlertTips);

void AlertTips::ShowTips(std::string_view content, engine::Vec3 pos) {
  const auto toast = ludra::Utils::CreateGameObjectWithName(prefabName, nullptr, pos);
  if (const auto tips = toast ? toast->Get<AlertTips>() : nullptr) tips->Show(content);
}

void AlertTips::Show(std::string_view content) {
  constexpr std::string_view kClip = "TipsAnimation";
  constexpr float kClipSpeed = 0.3f, kLifeSeconds = 1;
  tipsContent->text = content;
  // By now the text is replaced. Returning here keeps the first delayed call, so a new message
  // neither prolongs the toast nor schedules a second removal.
  if (mAnimation->IsPlaying(kClip)) return;
  mAnimation->PlaybackOf(kClip).speed = kClipSpeed;
  mAnimation->Play(kClip);
  cor = corvane::Game::DelayedCall(this, [this] { Object().Destroy(); }, kLifeSeconds);
}
