/*
 * Holds the queue of tips and the handle that spaces them out.
 */
#pragma once

#include <queue>
#include <string>

#include "engine/routine/routine.h"
#include "game/ui/framework/single_class.h"

/// Announces completed tasks, one after another.
class TaskOverTipControl : public Ludra::SingleDataClass<TaskOverTipControl> {
 public:
  static constexpr std::string_view UILoadPath = "NEW_Prefabs/TaskOverTip";
  // Shorter than a tip's 2 seconds on screen, so in a long queue about four tips are visible
  // together.
  static constexpr float ContinuousCreationDelay = 0.5f;
  static constexpr float SelfDestoryTime = 2;

  void AddTip(std::string text);

 private:
  void Work();
  void DelayWork();
  static void CreatTipUI(const std::string& text);

  std::queue<std::string> s_tipQueue;
  engine::RoutineHandle s_workCoroutine;
};
