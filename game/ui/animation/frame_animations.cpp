/*
 * Steps an image through a list of sprites in three ways. Two of the components add up elapsed
 * time in an update method and change the sprite when a frame is due, as long as their play flag
 * is set. The third runs a routine that waits between sprites and deactivates its object at the
 * end.
 */
#include "game/ui/animation/frame_animations.h"

#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"

ENGINE_REGISTER(SequentialFrameAnimation, Play);
ENGINE_REGISTER(SequenceOfFramesAni, Play, Stop);

void SequentialFrameAnimation::Verify() {
  if (std::ssize(m_spriteList) < spriteListCount || !Get<engine::Image>())
    throw engine::ContentError("it needs an image and ten sprites");
}

void SequentialFrameAnimation::OnFirstFrame() {
  if (m_auto) Load();
}

void SequentialFrameAnimation::Play() {
  if (m_play) return;
  // A finished run without looping leaves the index at 10, from which the next step would only end
  // again.
  m_curIdex = 1;
  Load();
}

void SequentialFrameAnimation::OnFrame() {
  if (!m_play || m_fps <= 0) return;
  m_delta += engine::Time::Delta();
  if (m_delta <= 1.0f / m_fps) return;
  // The remainder is kept so that the rate holds: at 5 fps, 0.25 s shows one sprite and carries
  // 0.05 s over.
  m_delta -= 1.0f / m_fps;
  if (++m_curIdex >= spriteListCount) {
    m_play = m_loop;
    if (!m_loop) return;
    m_curIdex = 1;
  }
  Get<engine::Image>()->sprite = m_spriteList[m_curIdex];
}

void SequenceOfFramesAni::Verify() {
  if (mSequenceSprite.empty() || !mImage) throw engine::ContentError("it needs an image and sprites");
}

void SequenceOfFramesAni::OnFirstFrame() {
  if (AutoPlay) Play();
}

void SequenceOfFramesAni::Play() {
  IsStop = false;
  isPlay = true;
}

void SequenceOfFramesAni::OnFixedStep() {
  if (!isPlay) return;
  timer += engine::Time::Delta();
  if (timer < intervals) return;
  timer = 0;
  if (++curIndex >= std::ssize(mSequenceSprite) - 1) {
    curIndex = 0;
    ++loopCount;
    // loopCount starts at 1, so with loopTimes at 2 the first wrap makes it 2 and goes on, and the
    // second makes it 3 and ends.
    if (IsStop || (!IsLoop() && loopTimes < loopCount)) isPlay = false;
  }
  mImage->sprite = mSequenceSprite.at(curIndex);
}

ENGINE_REGISTER(FrameAnim, PlayAnimation, StopAnimation);

void FrameAnim::PlayAnimation() {
  if (!image) {
    image = Get<engine::Image>();
    engine::LogError("pls cfg image");
  }
  if (animationSprites.empty()) return engine::LogError("pls cfg animationSprites");
  Object().SetActive(true);
  // A call during a run starts over, instead of leaving two routines to set the same image.
  StopAllRoutines();
  Start(ShowFrames());
}

engine::Routine FrameAnim::ShowFrames() {
  for (int frame = 0; frame < AnimationAmount(); ++frame) {
    if (frame > 0) co_await engine::Seconds(delayTime);
    image->sprite = animationSprites[frame];
  }
  StopAnimation();
}
