#pragma once

#include "engine/scene/component.h"

/// Translates its object's text with a row of the language table. The authored text stays when there is no such row.
class LanguageLabel : public engine::Component {
 private:
  ENGINE_COMPONENT(LanguageLabel, id);

  void OnCreate() override;

  int id = 0;
};
