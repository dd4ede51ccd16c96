/*
 * Steps through a list of names and wraps at both ends. Every change redraws the label, but only
 * the arrow steps emit the changed signal, so code that sets the value hears no echo.
 */
#include "game/devtools/dungeon/option_picker.h"

#include "engine/scene/registration.h"
#include "engine/widget/text.h"

ENGINE_REGISTER(OptionPicker, OnClickNext, OnClickPrevious);

void OptionPicker::ClearOptions() {
  options.clear();
  value = 0;
  Show();
}

void OptionPicker::AddOptions(const std::vector<std::string>& names) {
  options.insert(options.end(), names.begin(), names.end());
  Show();
}

void OptionPicker::SetValue(int index) {
  value = index;
  Show();
}

void OptionPicker::Step(int by) {
  if (options.empty()) return;
  const int count = static_cast<int>(options.size());
  // The second remainder handles negative steps: from 0 back by 1 among 5 gives -1, then 4.
  value = ((value + by) % count + count) % count;
  Show();
  changed(value);
}

void OptionPicker::Show() {
  if (!label) return;
  label->text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}
