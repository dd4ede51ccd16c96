/*
 * Writes star and medal counts into two labels, taking them from the global data source when the
 * component is created and whenever UpdateUnm is called.
 */
#include "game/ui/widgets/user_mono_class.h"

#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/data/state/global_data_source.h"

ENGINE_REGISTER(UserMonoClass);

void UserMonoClass::UpdateNumber(int starNumber, int medalNumber) {
  starNumberText->text = std::to_string(starNumber);
  medalNumberText->text = std::to_string(medalNumber);
}

void UserMonoClass::UpdateUnm() {
  UpdateNumber(GlobalDataSource::Instance().showStarNumber, GlobalDataSource::Instance().showMedalNumber);
}
