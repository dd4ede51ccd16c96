#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/data/tables/reward_rows.h"

/// A mate's model, whose pieces look unfinished until they are complete.
class GameMateCtrl : public engine::Component {
 public:
  void OnInit(int mateId);
  void SetMateEquipmentInfo(int equipmentId, bool complete);

 private:
  ENGINE_COMPONENT(GameMateCtrl, goEquipments, matCartoon, matStandard, offsetW);

  void OnCreate() override;
  void OnDestroy() override;

  /// In the order of the row's pieces.
  std::vector<engine::Ref<engine::SceneObject>> goEquipments;
  /// The unfinished look, and the complete one.
  engine::Asset<engine::Material> matCartoon, matStandard;
  float offsetW = 0.35f;
  const corvane::GameMateDefine* curGameMate = nullptr;
  bool isDataCorrect = false;
};
