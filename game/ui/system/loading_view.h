#pragma once

#include "engine/scene/component.h"

/// Covers the screen while a battle loads, and for a few seconds at the least. It outlasts scene changes.
class LoadingView : public engine::Component {
 public:
  /// True as loading begins, false once it is done.
  void GetProgress(bool show);
  void OnShowBanner();
  void OnHideBanner();
  bool IsShowing() const { return m_IsUpdate; }
  /// Whether it shows and what it covers is still loading.
  bool IsWaitingForLoad() const { return m_IsUpdate && !m_CloseHide; }
  /// The real seconds for which the overlay will still cover a battle that has loaded.
  static float SecondsLeft();
  /// Starts sending the cover's pages a few strips a frame, and reading those that every scene keeps on other threads;
  /// true once they are sent or read, or need not be, so that the frame that puts the cover up reads none of them.
  static bool ReadPagesAhead();

 private:
  ENGINE_COMPONENT(LoadingView, goCanvas);

  void OnCreate() override;
  void OnFrame() override;
  /// Readies, behind the whole cover, what the battle shows first.
  void ReadyUnderCover();

  /// Shown by the clip "LoadingFadeIn".
  engine::Ref<engine::SceneObject> goCanvas;
  bool m_CloseHide = false;
  double m_LastUpdateTime = 0;
  bool m_IsUpdate = false;
  /// Whether every text has had its glyphs drawn since the cover went up.
  bool glyphsReady = false;
};
