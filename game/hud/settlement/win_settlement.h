#pragma once

#include "engine/tween/tween.h"
#include "game/core/local_data/player_proxy.h"
#include "game/hud/settlement/settlement_steps.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class ObjectTemplate;
class Sprite;
class Text;
}  // namespace engine

class ShootView;

/// What the older win and crown settlements share: the pending star coins, the draw's gold buff and the advert that
/// doubles them.
class WinSettlement : public engine::Component {
 public:
  /// Shows the multiplier of the draw's gold buff and of a gold item, and pays the difference into the pending coins.
  /// Gives the banner's length, or 0 when there is nothing to multiply.
  float OnDouble(int goldItemRate);
  void OnClickAd();
  void PlaySound(const std::string& name);

  engine::Ref<ShootView> view;
  /// Runs on the confirm button and after the advert's doubling.
  engine::Action<> endCallBack;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  /// Where the coins count.
  virtual engine::Ref<engine::Text> CoinsText() const = 0;
  /// The coins of the stars earned.
  virtual int Coins() const = 0;
  /// Shows the banner with that multiple, and counts the coins up to it. Gives the banner's length.
  float ShowMultiple(int multiple);
  void Later(float seconds, std::function<void()> call);

  engine::Ref<engine::Image> doubleTips, buff_multiple;
  engine::Asset<engine::Sprite> sprite_x2, sprite_x3, sprite_x4, sprite_x6;
  engine::Ref<engine::Button> mButton, m_aDButton, m_sureButton;
  engine::Ref<engine::SceneObject> m_btnAdLoad;
  engine::Ref<engine::Text> obtain;
  Qel::Data::PlayerShootParam param_;
  settlement::Advert advert;
  engine::Tween count;
};
