#pragma once

#include "engine/scene/component.h"
#include "game/modes/practice/settle_fx.h"

namespace corvane {
struct WeaponDefine;
}  // namespace corvane

namespace engine {
class Button;
class Text;
}  // namespace engine

class PracticeMainPanel;

/// The celebration after a practice gun was bought: the gun turns in the light, and either button goes back.
class OnShopBuy : public engine::Component {
 public:
  void OnInit(engine::Ref<PracticeMainPanel> panel, const corvane::WeaponDefine& weapon);
  void OnPurchaseSucc();
  void PlaySettleFx() { fx.Play(*this); }

 private:
  ENGINE_COMPONENT(OnShopBuy, btnContinue, btnClose, weaponName, fx);

  void OnFirstFrame() override;
  void OnDestroy() override { fx.Clear(); }

  engine::Ref<engine::Button> btnContinue, btnClose;
  engine::Ref<engine::Text> weaponName;
  SettleFx fx;
  engine::Ref<PracticeMainPanel> mainPanel;
  engine::Ref<engine::SceneObject> gunModel;
};
