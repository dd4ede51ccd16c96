/*
 * Writes the translated cancel text once, at creation, on those of the three labels that are set.
 */
#include "game/hud/feedback/cancel_shoot_ctrl.h"

#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/ui/kit/language_label.h"

ENGINE_REGISTER(CancelShootCtrl);

void CancelShootCtrl::OnCreate() {
  for (const auto& label : {cancelAndroid, cancelIOS, cancelTipsTxt}) {
    if (label) label->text = Translated("CANCEL");
  }
}
