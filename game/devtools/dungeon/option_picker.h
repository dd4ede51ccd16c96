#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// A short list of choices that its two arrows step through, one shown at a time.
class OptionPicker : public engine::Component {
 public:
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& names);
  void SetValue(int index);
  int Value() const { return value; }
  const std::vector<std::string>& Options() const { return options; }
  void OnClickNext() { Step(1); }
  void OnClickPrevious() { Step(-1); }

  engine::Signal<int> changed;

 private:
  ENGINE_COMPONENT(OptionPicker, label);

  void Step(int by);
  void Show();

  engine::Ref<engine::Text> label;
  std::vector<std::string> options;
  int value = 0;
};
