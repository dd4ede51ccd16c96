/*
 * Registers the small widgets, and on a label's first frame writes its language row into the text
 * before the label component destroys itself.
 */
#include "game/ui/widgets/small_widgets.h"

#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"

ENGINE_REGISTER(ViewBase, Show, Hide);
ENGINE_REGISTER(WeaponShow);
ENGINE_REGISTER(ButtonTouchHandler);
ENGINE_REGISTER(AutoLanguageHandle);
ENGINE_REGISTER(UIRoom);
ENGINE_REGISTER(UIRoomManager);

void AutoLanguageHandle::OnFirstFrame() {
  Get<engine::Text>()->text = Global::GetLanguage(languageID);
  Destroy();
}
