#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

/// What letting go of the finger did.
enum class MoveEndStatus { None, Loosing, Canceling };

namespace Qel::Util {

/// Turns touches into the start, the course and the end of one drag, which lasts as long as any finger is down.
/// Its state is shared by all instances and outlasts scenes.
class DragProcessor : public engine::Component {
 public:
  void StartDragging();
  /// Ends the drag without telling anyone.
  static void UndoTouch() { is_dragging = false; }
  /// Switches input off and drops every listener.
  static void ClearAll();

  static inline bool is_dragging = false;
  static inline engine::Vec3 DragStartPos;
  static inline bool IsActivated = false;
  static inline bool IsWatchMode = false;
  static inline bool allowMoveInShoot = false;
  /// The end carries the last position of the course.
  static inline engine::Signal<engine::Vec3> OnDragStart, OnDragging, OnDragEnd;

 protected:
  void OnFrame() override;

 private:
  ENGINE_COMPONENT(DragProcessor);

  engine::Vec3 last_pos;
};

/// The weapon controller's drag input.
class InputManager : public DragProcessor {
 public:
  using Handler = std::function<void(engine::Vec3)>;

  /// Switches input on, with these handlers in place of the earlier ones. They end with `owner`.
  void SetEvent(const engine::Tracked* owner, Handler start, Handler dragging, Handler end);
  void Clear();
  /// Starts a drag with the finger that is already down.
  void ForceDragging() { StartDragging(); }

 private:
  ENGINE_COMPONENT(InputManager);

  /// The listeners' ids, or 0.
  int m_actionInputStart = 0, m_actionInputIng = 0, m_actionInputEnd = 0;
};

}  // namespace Qel::Util
