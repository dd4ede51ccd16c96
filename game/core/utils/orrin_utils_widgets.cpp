/*
 * Answers whether the pointer or a screen point is over certain widgets, and resizes widgets. The
 * pointer questions share `AnyWidgetUnderPointer`, which asks the engine for the widgets at the
 * current position and needs just one of them to match. The size setters go through `RectOf`,
 * which gives null for a missing object, so that they then do nothing.
 */
#include "engine/input/input.h"
#include "engine/widget/canvas.h"
#include "engine/widget/pointer.h"
#include "game/core/utils/orrin_utils.h"

namespace {

using ObjectRef = OrrinUtils::ObjectRef;

template <class Predicate>
bool AnyWidgetUnderPointer(Predicate matches) {
  return std::ranges::any_of(engine::Pointer::WidgetsAt(engine::Input::PointerPosition()), matches);
}

engine::Ref<engine::RectTransform> RectOf(const ObjectRef& object) {
  return object ? object->Get<engine::RectTransform>() : nullptr;
}

}  // namespace

bool OrrinUtils::IsPointerOverUIObject(std::string_view exceptTag) {
  // One widget with another tag is enough, even when a widget tagged `exceptTag` is under the
  // pointer too. Without a tag, any widget counts.
  return AnyWidgetUnderPointer([&](const ObjectRef& hit) { return exceptTag.empty() || hit->Tag() != exceptTag; });
}

bool OrrinUtils::IsPointerOverUIObject(ObjectRef canvas, engine::Vec2 screenPosition) {
  return canvas && std::ranges::any_of(engine::Pointer::WidgetsAt(screenPosition), [&](const ObjectRef& hit) {
           return engine::Canvas::Of(*hit) == canvas->Get<engine::Canvas>();
         });
}

bool OrrinUtils::IsTouchTaggedUI(std::string_view tag) {
  // An empty tag is refused up front, so it can't match widgets that have none.
  return !tag.empty() && AnyWidgetUnderPointer([&](const ObjectRef& hit) { return hit->Tag() == tag; });
}

bool OrrinUtils::IsTouchNameedUI(std::string_view name) {
  return !name.empty() && AnyWidgetUnderPointer([&](const ObjectRef& hit) { return hit->Name() == name; });
}

void OrrinUtils::Set_Size(ObjectRef object, float width, float height) {
  if (const auto rect = RectOf(object)) rect->SetExtraSize({width, height});
}

void OrrinUtils::Set_Width(ObjectRef object, float width) {
  // Both dimensions are set together, so the present height is read and passed back unchanged.
  if (const auto rect = RectOf(object)) Set_Size(object, width, rect->ExtraSize().y);
}

void OrrinUtils::Set_Height(ObjectRef object, float height) {
  if (const auto rect = RectOf(object)) Set_Size(object, rect->ExtraSize().x, height);
}
