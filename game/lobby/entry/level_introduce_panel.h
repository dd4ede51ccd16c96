#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Ludra {
class AnimationText;
}

/// Types out the introduction to the hunts, then points at the first one. Closing it moves the map's sequence on.
class LevelIntroducePanel : public engine::Component {
 public:
  /// Before its first frame.
  void ShowDialog(std::string speaker, std::string speech);
  /// Hurries the typing, or closes the panel once that is over.
  void OnClickBtn();

 private:
  ENGINE_COMPONENT(LevelIntroducePanel, skipOffsetY, skipMoveTime, dialogSpeed, fastDialogSpeed, personName, dialog,
                   skip, m_firstAnimalHead);

  void OnFirstFrame() override;
  void Skip();
  void PointAtHunt();

  /// The height and the seconds of the skip mark's bob.
  float skipOffsetY = 10, skipMoveTime = 0.5f;
  /// Seconds for each character.
  float dialogSpeed = 0.1f, fastDialogSpeed = 0.02f;
  engine::Ref<engine::Text> personName;
  engine::Ref<Ludra::AnimationText> dialog;
  engine::Ref<engine::SceneObject> skip, m_firstAnimalHead;
  std::string pName, content;
};
