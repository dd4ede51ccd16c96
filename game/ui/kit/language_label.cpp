#include "game/ui/kit/language_label.h"

#include "engine/scene/registration.h"
#include "engine/widget/text.h"
#include "game/core/global.h"

ENGINE_REGISTER(LanguageLabel);

void LanguageLabel::OnCreate() {
  std::string& text = Get<engine::Text>()->text;
  text = Global::GetLanguage(id, text);
}
