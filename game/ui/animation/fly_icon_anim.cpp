/*
 * Bursts icons out of a start point and steers them to an end point, frame by frame. Play adds
 * icons to DataList, OnFrame moves them and reports arrivals through ItemCall, and Stop clears the
 * rest and runs Complete.
 */
#include "game/ui/animation/fly_icon_anim.h"

#include "engine/base/random.h"
#include "engine/scene/registration.h"

ENGINE_REGISTER(FlyIconAnim, Play, Stop);

using engine::kPi;
using engine::Random;

void FlyIconAnim::Play() {
  if (Rotate == 0) Rotate = Random::Value() * kPi;
  Container->SetActive(true);
  for (int i = 0; i < Count; ++i) DataList.push_back(Launch());
  // With 10 icons the next burst is turned by 18 degrees.
  if (Count > 0) Rotate += kPi / Count;
}

FlyIconData FlyIconAnim::Launch() const {
  constexpr float kSpeedSpread = 10;
  constexpr float kLeastBurstSpeed = 30;
  const auto scattered = [](float heading) { return (heading + Random::Value() * kPi / 3) / 2; };
  const auto icon = ImgClone->Instantiate(Container);
  icon->SetLocalPosition(LocalPosStart->LocalPosition());
  icon->SetActive(true);
  return {.data = icon,
          .end = engine::Vec2(LocalPosEnd->LocalPosition()),
          .speed = Random::Value() * kSpeedSpread,
          .ySpeed = Random::Value() * kSpeedSpread + kLeastBurstSpeed,
          .direction = {scattered(std::cos(Rotate)), scattered(std::sin(Rotate))}};
}

void FlyIconAnim::OnFrame() {
  for (size_t i = DataList.size(); i-- > 0;) {
    if (i >= DataList.size() || !Advance(DataList[i])) continue;
    DataList[i].Stop();
    DataList.erase(DataList.begin() + i);
    // Taken before ItemCall, which may itself call Stop or Play: stopping with icons left must not
    // run Complete twice, and new icons keep the burst going.
    const bool wasLast = DataList.empty();
    ItemCall();
    if (wasLast && DataList.empty()) Stop();
  }
}

bool FlyIconAnim::Advance(FlyIconData& icon) const {
  constexpr float kBurstEndSpeed = 10;
  engine::Vec2 position(icon.data->LocalPosition());
  if (icon.ySpeed > kBurstEndSpeed) {
    // A start speed of 30 falls to 23, 16 and 9, so homing begins on the fourth frame, with 9 left
    // as a steady drift.
    icon.ySpeed -= SpeedDown;
  } else {
    if (icon.speed < SpeedMax) icon.speed += SpeedUp;
    const engine::Vec2 gap = icon.end - position;
    const float distance = std::abs(gap.x) + std::abs(gap.y);
    if (distance < CheckMax) return true;
    position += gap * icon.speed / distance;
  }
  icon.data->SetLocalPosition({position + icon.direction * icon.ySpeed, 1});
  return false;
}

void FlyIconAnim::Stop() {
  Rotate = BaseRotate;
  // The list is emptied first, so icons launched from Complete survive.
  for (const FlyIconData& icon : std::exchange(DataList, {})) {
    if (icon.data) icon.Stop();
  }
  Complete();
}
