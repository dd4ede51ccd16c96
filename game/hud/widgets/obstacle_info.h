#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "game/targets/zones/target_controller.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class ObjectTemplate;
class TextureImage;
}  // namespace engine

/// Shows a special target before its level: its model, and whether it may be shot. Closing the woman's lets her
/// heart fly to the heart counter first.
class ObstacleInfo : public engine::Component {
 public:
  static constexpr std::string_view kPath = "UnPack/ObstacleInfo";
  static constexpr std::string_view kStudio = "UnPack/ObstacleStudio";

  void ShowObstacleCue(const std::string& name, engine::Ref<corvane::TargetController> targetCtrl,
                       engine::Action<> doJob);
  void LoadObstacleModel(const std::string& name);
  void OnCloseExhibition();
  void OnExhibitionComplete();

  /// The shown model, while there is one.
  engine::Ref<engine::SceneObject> Model() const { return go_Obstacle; }

 private:
  ENGINE_COMPONENT(ObstacleInfo, animation, btn, mTransPos, heart3D, mTransPoint, film);

  void OnFirstFrame() override;
  void OnDestroy() override;
  void Reveal();
  /// Where a point of the studio shows on the film.
  engine::Vec3 FilmPoint(engine::Vec3 inStudio) const;

  engine::Ref<engine::ClipPlayer> animation;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::SceneObject> go_Obstacle;
  engine::Action<> OnComplete;
  engine::Ref<engine::SceneObject> mTransPos;
  engine::Asset<engine::ObjectTemplate> heart3D;
  corvane::TargetController::TargetPromptType type = corvane::TargetController::TargetPromptType::None;
  corvane::TargetController::ObstacleType obstacleType = corvane::TargetController::ObstacleType::None;
  engine::Ref<engine::SceneObject> mTransPoint;
  /// Where the model's studio is seen, so that it stands among the panel's widgets.
  engine::Ref<engine::TextureImage> film;
  engine::Ref<engine::SceneObject> studio;
  engine::RoutineHandle cor;
  bool closing = false;
};
