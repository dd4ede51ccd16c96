/*
 * Types a speaker's words into the dialog, then shows a marker on the first hunt. ShowDialog only
 * stores the strings for OnFirstFrame to read, so a later call changes nothing on screen. The
 * button's effect hangs on whether the dialog is still typing: it either speeds up the text or
 * hides the panel and starts the map sequence.
 */
#include "game/lobby/entry/level_introduce_panel.h"

#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/text.h"
#include "game/data/state/battle_data_source.h"
#include "game/lobby/sequence/main_map_show_controller.h"
#include "game/ui/framework/animation_text.h"

ENGINE_REGISTER(LevelIntroducePanel, OnClickBtn);

void LevelIntroducePanel::ShowDialog(std::string speaker, std::string speech) {
  pName = std::move(speaker);
  content = std::move(speech);
}

void LevelIntroducePanel::OnFirstFrame() {
  personName->text = pName;
  dialog->ShowText(content, dialogSpeed, {this, [this] { Skip(); }});
}

void LevelIntroducePanel::Skip() {
  PointAtHunt();
  engine::Tween::MoveLocalY(skip, skip->LocalPosition().y + skipOffsetY, skipMoveTime).PingPong().Unscaled();
}

void LevelIntroducePanel::PointAtHunt() {
  const auto hunt = BattleDataSource::Instance().firstAnimalLevel;
  // With no first hunt on the map, the marker is left as it is.
  if (!hunt) return;
  m_firstAnimalHead->SetPosition(hunt->Object().Position());
  m_firstAnimalHead->SetActive(true);
}

void LevelIntroducePanel::OnClickBtn() {
  if (dialog->Dialoging()) return dialog->SetShowSpeed(fastDialogSpeed, {this, [this] { PointAtHunt(); }});
  m_firstAnimalHead->SetActive(false);
  Object().SetActive(false);
  BattleDataSource::Instance().MainMapShowController().Play();
}
