#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// Shows sprites 1 to 9 of a list on its object's image at a frame rate. Sprite 0 is the one before the first step.
class SequentialFrameAnimation : public engine::Component {
 public:
  void Load() { m_play = true; }
  void Play();

 private:
  static constexpr int spriteListCount = 10;

  ENGINE_COMPONENT(SequentialFrameAnimation, m_fps, m_auto, m_loop, m_spriteList);

  void Verify() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  int m_fps = 5;
  bool m_auto = false;
  bool m_loop = false;
  std::vector<engine::Asset<engine::Sprite>> m_spriteList;

  bool m_play = false;
  int m_curIdex = 0;
  float m_delta = 0;
};

/// Cycles an image through a list of sprites, all but the last, and always comes to rest on the first.
class SequenceOfFramesAni : public engine::Component {
 public:
  static constexpr int kWithoutEnd = -1;

  /// Goes on from where it is.
  void Play();
  /// When the first sprite next shows.
  void Stop() { IsStop = true; }
  bool IsLoop() const { return loopTimes == kWithoutEnd; }

 private:
  ENGINE_COMPONENT(SequenceOfFramesAni, mSequenceSprite, mImage, intervals, AutoPlay, loopTimes);

  void Verify() override;
  void OnFirstFrame() override;
  void OnFixedStep() override;

  std::vector<engine::Asset<engine::Sprite>> mSequenceSprite;
  engine::Ref<engine::Image> mImage;
  float intervals = 0.05f;
  bool AutoPlay = true;
  int loopTimes = kWithoutEnd;

  bool isPlay = false;
  bool IsStop = false;
  int curIndex = 0;
  int loopCount = 1;
  float timer = 0;
};

/// Shows a list of sprites once, then hides its object.
class FrameAnim : public engine::Component {
 public:
  void PlayAnimation();
  void StopAnimation() { Object().SetActive(false); }
  int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }

 private:
  ENGINE_COMPONENT(FrameAnim, image, animationSprites, delayTime);

  engine::Routine ShowFrames();

  engine::Ref<engine::Image> image;
  std::vector<engine::Asset<engine::Sprite>> animationSprites;
  /// Seconds a sprite.
  float delayTime = 0.03f;
};
