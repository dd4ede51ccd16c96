#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "game/data/tables/reward_rows.h"

/// What the parts of the mates screen share.
namespace mates {

constexpr std::string_view kMateInfoMessage = "SET_GAMEMATE_INFO";
/// Carries a piece's id and whether it is complete.
constexpr std::string_view kEquipmentMessage = "SET_MATE_EQUIPMENT";
/// Carries a piece's id.
constexpr std::string_view kOriginMessage = "SHOW_EQUIP_ORIGIN";

engine::Asset<engine::Sprite> Icon(std::string_view name);
/// The language text whose id a row gives in digits.
std::string RowText(const std::string& digits);
bool IsOwned(int mateId);
/// Whether fragments of the piece were won that the screen has not shown arriving yet.
bool HasPending(int equipmentId);
bool IsComplete(int equipmentId);
/// That many fragments as a share of the piece.
float Progress(int count, const corvane::MateEquipmentDefine& piece);
void PlaySound(std::string_view name);

}  // namespace mates
