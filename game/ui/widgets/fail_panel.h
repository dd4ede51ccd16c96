#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace engine
namespace Qel::Data {
class PlayerProxy;
}

class ShootView;

/// The older panel of a lost level: it takes a point of stamina, breaks one of the hearts that show it, and offers
/// the level again while stamina is left.
class FailPanel : public engine::Component {
 public:
  static constexpr std::string_view kPath = "UnPack/FailPanel";

  void OnInit(Qel::Data::PlayerProxy& pProxy, engine::Ref<ShootView> view, engine::Action<> Callback);
  /// Takes one point of stamina.
  void OnPhysiclValueChange();
  void OnClickReplay();
  void OnClickClose();

 private:
  ENGINE_COMPONENT(FailPanel, mTextLv, btnRePlay, btnClose, mTrans, mTransGrayHeart, heartPoint, animation);

  void OnCreate() override;
  void OnDestroy() override { tween.Cancel(); }
  void Replay(int id);

  engine::Ref<engine::Text> mTextLv;
  engine::Ref<engine::Button> btnRePlay, btnClose;
  /// One child for each point of stamina, lit and lost.
  engine::Ref<engine::SceneObject> mTrans, mTransGrayHeart, heartPoint;
  engine::Ref<engine::ClipPlayer> animation;
  engine::Action<> doJob;
  engine::Ref<ShootView> view;
  int level = 0;
  engine::Tween tween;
};
