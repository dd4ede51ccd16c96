/*
 * Runs the panel that presents a special target and reports back when it closes. ShowObstacleCue
 * keeps the caller's action, loads the model hidden in a studio with its own camera, and lets a
 * delayed call to Reveal bring it out once the cue clip has run. The studio camera draws into a
 * texture that the film widget shows. Closing ends the panel at once, except for the woman, whose
 * heart first flies to mTransPos; both ways meet in OnExhibitionComplete, which destroys the panel
 * and runs the action.
 */
#include "game/hud/widgets/obstacle_info.h"

#include "engine/animation/clip_player.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "game/battle/view/base_shoot_view.h"
#include "game/core/game.h"
#include "game/core/sound/sound_manager.h"

using engine::Tween;
using Obstacle = corvane::TargetController::ObstacleType;
using Prompt = corvane::TargetController::TargetPromptType;
using Qel::Sound::SoundManager;

ENGINE_REGISTER(ObstacleInfo, OnCloseExhibition);

namespace {

void PlaySound(std::string_view name) { SoundManager::Instance().Play(name); }

}  // namespace

void ObstacleInfo::OnFirstFrame() {
  btn->clicked.Add(this, [this] { OnCloseExhibition(); });
}

void ObstacleInfo::OnDestroy() {
  cor.Stop();
  // The studio was spawned on its own, apart from the panel, so it has to be destroyed here.
  if (studio) studio->Destroy();
}

void ObstacleInfo::ShowObstacleCue(const std::string& name, engine::Ref<corvane::TargetController> targetCtrl,
                                   engine::Action<> doJob) {
  if (!targetCtrl) return;
  OnComplete = std::move(doJob);
  type = targetCtrl->promptType;
  obstacleType = targetCtrl->TcType;
  // Reads obstacleType, so it has to come after the line that sets it.
  LoadObstacleModel(name);
  // Play returns the clip's length, which delays Reveal; for any other prompt the delay is 0.
  const float cue = type == Prompt::ForbidAttack ? animation->Play("ObstacleCueAni")
                    : type == Prompt::CanAttack  ? animation->Play("ObstacleCanAttackAni")
                                                 : 0;
  PlaySound("UI_TURN_OUT");
  cor = corvane::Game::DelayedCall(this, [this] { Reveal(); }, cue);
}

void ObstacleInfo::LoadObstacleModel(const std::string& name) {
  constexpr int kFilmSize = 1024;
  const std::string path =
      engine::Format("Prefabs/Obstacle/{0}", obstacleType == Obstacle::Woman ? "Woman_Warrior" : name);
  const auto model = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (!model) return;
  studio = engine::Spawn(kStudio);
  film->texture = studio->Get<engine::Camera>()->target = engine::Texture::RenderTarget(kFilmSize, kFilmSize);
  go_Obstacle = model->Instantiate(studio->Child("Stand"));
  go_Obstacle->SetLayerRecursively(studio->Layer());
  go_Obstacle->SetActive(false);
}

void ObstacleInfo::Reveal() {
  cor = {};
  if (!go_Obstacle) return;
  const auto battle = Object().Parent() ? Object().Parent()->Get<BaseShootView>() : nullptr;
  if (battle && battle->transTarget) go_Obstacle->SetRotation(battle->transTarget->Rotation());
  film->Object().SetPosition(mTransPoint->Position());
  go_Obstacle->SetActive(true);
  PlaySound("UI_BUTTON");
}

engine::Vec3 ObstacleInfo::FilmPoint(engine::Vec3 inStudio) const {
  // Viewport coordinates run from 0 to 1, so 0.5 is the centre: on a film 400 wide, x 0.75 lands
  // 100 to the right of the film's origin.
  const engine::Vec3 seen = studio->Get<engine::Camera>()->WorldToViewport(inStudio);
  const auto& area = film->Object().Get<engine::RectTransform>();
  const engine::Vec2 size = area->Size();
  return film->Object().PointToWorld({(seen.x - 0.5f) * size.x, (seen.y - 0.5f) * size.y, 0});
}

void ObstacleInfo::OnCloseExhibition() {
  constexpr float kPause = 0.5f, kFlySeconds = 0.3f;
  if (obstacleType != Obstacle::Woman) return OnExhibitionComplete();
  // A second tap during the heart's flight stops here, so only one heart is made and the action
  // runs once.
  if (std::exchange(closing, true)) return;
  btn->interactable = false;
  const auto heart = heart3D->Instantiate(&Object());
  const engine::Ref<engine::SceneObject> chest = go_Obstacle->ChildCount() > 0 ? go_Obstacle->ChildAt(0) : go_Obstacle;
  heart->SetPosition(FilmPoint(chest->Position()));
  heart->SetRotation(chest->Rotation());
  heart->SetLocalScale(0);
  const auto clips = heart->Get<engine::ClipPlayer>();
  const float show = clips->Play("HeartAniShow");
  PlaySound("SE_SCORE_SHOW");
  // With a show clip of 1 second the flight starts at 1.5 seconds and lands at 1.8; the miss clip
  // then plays out before the panel completes.
  Tween::Delay(this, show + kPause, [this, heart, clips] {
    Tween::Scale(heart, 1, kFlySeconds);
    Tween::Move(heart, mTransPos->Position(), kFlySeconds).Then(this, [this, heart, clips] {
      const float miss = clips->Play("HearAniMiss");
      PlaySound("SE_RESULT_TROPHY");
      Tween::Delay(this, miss, [this, heart] {
        OnExhibitionComplete();
        heart->Destroy();
      });
    });
  }).On(&Object());
}

void ObstacleInfo::OnExhibitionComplete() {
  if (go_Obstacle) go_Obstacle->Destroy();
  Object().Destroy();
  if (OnComplete) OnComplete();
  // Cancels a Reveal that is still waiting when the panel is closed during the cue.
  cor.Stop();
}
