/*
 * Wraps two kinds of prefab instance, looking up their children by fixed names and then swapping
 * sprites and text to suit a state. An attribute row comes from the pool through Create, and
 * whoever holds it must push its root back. An item slot instead hooks itself to its button for as
 * long as it lives. In both, InitData must come before any change of state, because the state
 * picks its sprite from what InitData stored.
 */
#include "game/lobby/entry/popups/popup_items.h"

#include "engine/render/sprite.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/progression/shop/attribute_rows.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/pools/object_pool.h"

using corvane::AttributeInfo;
using engine::Image;
using engine::Text;

WeaponChallengeUI_ItemUI WeaponChallengeUI_ItemUI::Create(std::string key, engine::Ref<engine::SceneObject> parent,
                                                          const AttributeShowData& need, const engine::Atlas& icons,
                                                          Marks marks) {
  // Indexed by the attribute type's number, so the order must follow the enum: type 1 gets "/s"
  // and type 4 gets "s". A number past the end makes at() throw.
  constexpr std::array<std::string_view, AttributeInfo::attributeCount> kUnits = {"", "/s", "x", "", "s"};
  WeaponChallengeUI_ItemUI row(
      Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Game, std::move(key)}, AttributeItemPath));
  // A pooled row may still have the pose of its last use, so it is reset once it is under the new
  // parent.
  row.root->SetParent(parent, engine::Keep::LocalPose);
  row.root->ResetLocalPose();
  // Comes before SetState and UpdateCount, which read the marks and the rounding stored here. Only
  // Reload is rounded down.
  row.InitData(icons.GetSprite(engine::EnumName(need.type)), std::move(marks), AttributeInfo::GetTypeName(need.type),
               need.type == AttributeInfo::AttributeType::Reload);
  row.SetState(need.state);
  row.UpdateCount(need.value, need.state, kUnits.at(static_cast<size_t>(need.type)));
  return row;
}

WeaponChallengeUI_ItemUI::WeaponChallengeUI_ItemUI(engine::Ref<engine::SceneObject> root)
    : root(root),
      challengeSprite(root->Child("icon")->Get<Image>()),
      itemSprite(root->Child("item")->Get<Image>()),
      number(root->Child("Text")->Get<Text>()),
      name(root->Child("Name")->Get<Text>()) {}

void WeaponChallengeUI_ItemUI::InitData(Sprite icon, Marks stateMarks, std::string title, bool roundsDown) {
  name->text = std::move(title);
  challengeSprite->sprite = std::move(icon);
  marks = std::move(stateMarks);
  isFloor = roundsDown;
}

// Every state other than None and YellowWarn gets the red mark.
void WeaponChallengeUI_ItemUI::SetState(State value) {
  s_state = value;
  itemSprite->sprite = value == State::None         ? marks.s_SelectIcon
                       : value == State::YellowWarn ? marks.s_YellowIcon
                                                    : marks.s_RedIcon;
  number->Object().SetActive(true);
}

// The state given here only picks the colour. The stored state and the mark stay as SetState left
// them, so a change of state needs both calls.
void WeaponChallengeUI_ItemUI::UpdateCount(float count, State value, std::string_view unit) {
  number->text = Ludra::Utils::KeepTwoDecimalPlaces(count, isFloor).append(unit);
  UpdateIconState(value);
}

void WeaponChallengeUI_ItemUI::UpdateIconState(State value) { number->colour = ColourOf(value); }

WeaponShowUI_ItemUI::WeaponShowUI_ItemUI(engine::Ref<engine::SceneObject> root,
                                         engine::Action<WeaponShowUI_ItemUI&> onClick)
    : root(root),
      bgSprite(root->Get<Image>()),
      articLeSprite(root->Child("icon")->Get<Image>()),
      itemSprite(root->Child("item")->Get<Image>()),
      number(root->Child("Text")->Get<Text>()) {
  const auto button = root->Get<engine::Button>();
  // A handler left on the button would fire as well, so the list is emptied first. The new one
  // captures this, so a slot must stay at its address; that is why it cannot be copied.
  button->clicked.Clear();
  button->clicked.Add(nullptr, [this, onClick] { onClick(*this); });
}

// The scene object may be destroyed before the slot. If it is still there, its button must not
// keep a handler that points at this slot.
WeaponShowUI_ItemUI::~WeaponShowUI_ItemUI() {
  if (root) root->Get<engine::Button>()->clicked.Clear();
}

void WeaponShowUI_ItemUI::InitData(Sprite icon, Looks stateLooks) {
  articLeSprite->sprite = std::move(icon);
  looks = std::move(stateLooks);
}

void WeaponShowUI_ItemUI::SetState(State value) {
  if (value != s_state) OnStateChange(value);
}

void WeaponShowUI_ItemUI::OnStateChange(State value) {
  s_state = value;
  bgSprite->sprite = value == State::Use ? looks.s_useBgIcon : looks.s_noUseBgIcon;
  itemSprite->sprite = value == State::Use     ? looks.s_selectIcon
                       : value == State::NoUse ? looks.s_hasIcon
                                               : looks.s_addIcon;
  number->Object().SetActive(value == State::NoUse);
}

// Goes straight to OnStateChange, because SetState would skip a new slot with a count of 0: its
// state is already None, and its sprites would not be set. A count of 3 gives NoUse and shows "3",
// while 0 gives None and hides the number.
void WeaponShowUI_ItemUI::UpdateCount(int count) {
  number->text = std::to_string(count);
  OnStateChange(count != 0 ? State::NoUse : State::None);
}
