/*
 * Works out scale, glow and position each frame from one running time.
 */
#include "game/ui/animation/programmed_animation.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"

ENGINE_REGISTER(Show_programmedAnimation);

void Show_programmedAnimation::OnFrame() { AnimationUpdate(engine::Time::Delta()); }

void Show_programmedAnimation::AnimationUpdate(float updateTime) {
  engine::SceneObject& root = Object();
  const float popped = (s_currentTime += updateTime) / one_stagTime;
  // Settling back takes a further one_stagTime * (1 - show_progress). With the defaults it ends at
  // about 0.33 s, the hold at 1.33 s and the slide at 1.58 s.
  const float holdEnd = one_stagTime * (2 - show_progress) + threeStagTime;
  const float slid = (s_currentTime - holdEnd) / fourStagTime;
  root.SetLocalScale(
      glm::mix(one_startScale, one_endScale, popped <= 1 ? popped : std::max(2 - popped, show_progress)));
  root.Child("Bg")->SetActive(popped >= show_progress && slid <= 0);
  if (slid <= 0) {
    s_startPosition = root.LocalPosition();
  } else if (slid <= 1) {
    root.SetLocalPosition(glm::mix(s_startPosition, move_localPosition, slid));
  } else {
    // Comes before the callback, so that a callback may enable the component again.
    SetEnabled(false);
    endCallBack();
  }
}
