/*
 * Activates its object for a banner and passes the banner's height on as the image's extra height.
 */
#include "game/lobby/shell/ad_exhibition_ui.h"

#include "engine/scene/registration.h"
#include "engine/widget/image.h"

ENGINE_REGISTER(AdExhibitionUI);

void AdExhibitionUI::OnShowBanner(float height) {
  Object().SetActive(true);
  AdBgImg->Transform().SetExtraSize({0, height});
}
