/*
 * Edits and searches object hierarchies, takes apart short texts from tables, and reports scene
 * changes to the game's state machine. The two searches that collect several objects share
 * `CollectTopmost`, and the two that read one half of a pair share `PartOfPair`. Results are
 * appended to the caller's list, so earlier entries stay.
 */
#include "game/core/utils/orrin_utils.h"

#include "engine/base/format.h"
#include "game/core/states/game_play_fsm.h"

namespace {

using ObjectRef = OrrinUtils::ObjectRef;

void SetActiveLayers(engine::SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (const auto& child : object.RawChildren()) {
    // An inactive child is skipped with its whole branch, so everything below it keeps its old
    // layer. The object passed in first gets the layer whether it is active or not.
    if (child->IsActive()) SetActiveLayers(*child, layer);
  }
}

template <class Predicate>
void CollectTopmost(const ObjectRef& root, const Predicate& matches, std::vector<ObjectRef>& found) {
  if (!root) return;
  // Returning here is what keeps matches nested inside this one out of the list.
  if (matches(*root)) return found.push_back(root);
  for (const auto& child : root->RawChildren()) CollectTopmost(child, matches, found);
}

std::optional<std::string> PartOfPair(std::string_view text, char separator, size_t index) {
  const std::vector<std::string> parts = engine::Split(text, separator);
  // With ':' as separator, "a:b" gives "a" or "b", while "a" and "a:b:c" give nothing.
  return parts.size() == 2 ? std::optional(parts[index]) : std::nullopt;
}

}  // namespace

void OrrinUtils::AddChild(ObjectRef child, ObjectRef parent, bool inheritLayer) {
  if (!child || !parent) return;
  child->SetParent(parent, engine::Keep::LocalPose);
  if (inheritLayer) SetActiveLayers(*child, parent->Layer());
}

ObjectRef OrrinUtils::FindChild(ObjectRef root, std::string_view name) {
  if (!root || name.empty()) return nullptr;
  if (root->Name() == name) return root;
  for (const auto& child : root->RawChildren()) {
    if (ObjectRef found = FindChild(child, name)) return found;
  }
  return nullptr;
}

void OrrinUtils::FindChilds(ObjectRef root, std::string_view name, std::vector<ObjectRef>& found) {
  if (!name.empty()) CollectTopmost(root, [&](const auto& object) { return object.Name() == name; }, found);
}

void OrrinUtils::FindChildren(ObjectRef root, int layer, std::vector<ObjectRef>& found) {
  CollectTopmost(root, [&](const auto& object) { return object.Layer() == layer; }, found);
}

void OrrinUtils::SafeDestroy(ObjectRef object) {
  if (object) object->Destroy();
}

std::string OrrinUtils::getAssetName(std::string_view path) {
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is kept.
  // "ui/icons/star.ab" becomes "star".
  return engine::Replace(path.substr(path.rfind('/') + 1), ".ab", "");
}

bool OrrinUtils::isNullOrEmprty(std::string_view text) {
  return text.empty() || engine::EqualsIgnoringCase(text, "none");
}

engine::Vec3 OrrinUtils::toVec3(std::string_view text) {
  std::vector<std::string> parts = engine::Split(text, ',');
  // Pads a short text with empty parts and drops those after the third, so the three reads below
  // stay in range: "1,2" gives (1, 2, 0).
  parts.resize(3);
  const auto number = [&](int index) { return engine::ParseFloat(parts[index]).value_or(0); };
  return {number(0), number(1), number(2)};
}

std::optional<std::string> OrrinUtils::findAssetName(std::string_view text, char separator) {
  return PartOfPair(text, separator, 1);
}

std::optional<std::string> OrrinUtils::findDefaultHandle(std::string_view text, char separator) {
  return PartOfPair(text, separator, 0);
}

void OrrinUtils::JumpToScene(Qel::FSM::GamePlayFSM* machine, std::string cur, std::string target) {
  if (!machine || target.empty()) return;
  // This only hands the event to the machine; nothing here loads a scene.
  machine->handleStateChg({.obj = Qel::FSM::LevelChanged{std::move(cur), std::move(target)}},
                          Qel::FSM::GameState::LevelChanged);
}
