#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The player's stars and medals, as the level map shows them.
class UserMonoClass : public engine::Component {
 public:
  void UpdateNumber(int starNumber, int medalNumber);
  /// Shows the totals that the lobby has presented so far.
  void UpdateUnm();

 private:
  ENGINE_COMPONENT(UserMonoClass, starNumberText, medalNumberText);

  void OnCreate() override { UpdateUnm(); }

  engine::Ref<engine::Text> starNumberText, medalNumberText;
};
