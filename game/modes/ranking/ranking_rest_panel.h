#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

class Top50Controller;

/// Asks whether to start the run again, for a price.
class RankingRestPanel : public engine::Component {
 public:
  void OnClickGet();
  void OnClickClose();

  engine::Ref<Top50Controller> mTop50Ctrl;

 private:
  ENGINE_COMPONENT(RankingRestPanel, textPrice, textTime);

  void OnCreate() override;
  void OnFrame() override;

  engine::Ref<engine::Text> textPrice, textTime;
};
