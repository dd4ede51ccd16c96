/*
 * Gives the scenes' names as compile-time strings and tells battle scenes from the rest. `BGMusic`
 * compares the current scene with these constants, and asks `isShootingScene` whether to look up a
 * field's own music.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// A new battle scene needs its constant and also an entry in `ShootFields`. Without the entry
// `isShootingScene` denies it, and `BGMusic` starts no field music there.
struct SceneName {
  // Lifting the music mute here starts the lobby theme, as it does in `GameScene`.
  static constexpr std::string_view SplashScene = "Splash";
  // The lobby. Coming here from a match does not make `BGMusic` start the theme, while coming from
  // elsewhere does unless it is already playing.
  static constexpr std::string_view GameScene = "Game";
  static constexpr std::string_view Bake_Military = "Bake_Military";
  static constexpr std::string_view Bake_Garage = "Bake_Garage";
  static constexpr std::string_view Bake_Harbour = "Bake_Harbour";
  // The value ends in "Daylight", not "Day" as the constant does.
  static constexpr std::string_view Bake_OutFactory_Day = "Bake_OutFactory_Daylight";
  // The value has a small "n" in "night", and comparisons respect case.
  static constexpr std::string_view Bake_OutFactory_Night = "Bake_OutFactory_night";
  static constexpr std::string_view Bake_Factory_Drop = "Bake_Factory_Drop";
  static constexpr std::string_view Bake_Military2 = "Bake_Military2";
  static constexpr std::string_view Bake_Garage_Variety = "Bake_Garage_Variety";
  static constexpr std::string_view Bake_Cangku = "Bake_Cangku";
  static constexpr std::string_view Bake_Dust2 = "Bake_Dust2";
  // The value lacks the "Scene" of the constant's name.
  static constexpr std::string_view Game_MateScene = "Game_Mate";
  // The value holds a space, not an underscore.
  static constexpr std::string_view Arsenal_upgrade = "Arsenal upgrade";
  static constexpr std::string_view Bake_Grassmap = "Bake_Grassmap";
  static constexpr std::string_view Bake_Icemap = "Bake_Icemap";
  static constexpr std::string_view Bake_Canyon = "Bake_Canyon";
  static constexpr std::string_view Bake_Forestmap02 = "Bake_Forestmap02";
  // A space stands before "Scene" in the value, so text built from the constant's name would not
  // match.
  static constexpr std::string_view Bake_Pool_Scene = "Bake_Pool Scene";
  static constexpr std::string_view Bake_Jungle = "Bake_Jungle";
  // Here too the value has a space where the constant has an underscore.
  static constexpr std::string_view Bake_Drive_Hunting = "Bake_Drive Hunting";
  static constexpr std::string_view Bake_FactoryBridge = "Bake_FactoryBridge";
  static constexpr std::string_view Bake_FactoryWarehouse = "Bake_FactoryWarehouse";
  static constexpr std::string_view Bake_DesertGhostTown_1 = "Bake_DesertGhostTown_1";
  static constexpr std::string_view Bake_DesertGhostTown_2 = "Bake_DesertGhostTown_2";
  static constexpr std::string_view Bake_DesertGhostTown_3 = "Bake_DesertGhostTown_3";
  static constexpr std::string_view Bake_PracticeKeep = "Bake_PracticeKeep";
  static constexpr std::string_view Bake_PracticeFrost = "Bake_PracticeFrost";
  static constexpr std::string_view Bake_PracticeRuins = "Bake_PracticeRuins";
  // This is not in `ShootFields`, so `isShootingScene("Shoot")` is false.
  static constexpr std::string_view ShootScene = "Shoot";
  // `BGMusic` treats this like the lobby on arrival, but starts the theme even after a match.
  static constexpr std::string_view RecScene = "Rec";

  /// The battle scenes.
  static constexpr std::array ShootFields = {Bake_Garage,
                                             Bake_Harbour,
                                             Bake_Military,
                                             Bake_OutFactory_Day,
                                             Bake_OutFactory_Night,
                                             Bake_Factory_Drop,
                                             Bake_Military2,
                                             Bake_Garage_Variety,
                                             Bake_Cangku,
                                             Bake_Dust2,
                                             Bake_Forestmap02,
                                             Bake_Icemap,
                                             Bake_Canyon,
                                             Bake_Grassmap,
                                             Bake_Pool_Scene,
                                             Bake_Jungle,
                                             Bake_Drive_Hunting,
                                             Bake_FactoryBridge,
                                             Bake_FactoryWarehouse,
                                             Bake_DesertGhostTown_1,
                                             Bake_DesertGhostTown_2,
                                             Bake_DesertGhostTown_3,
                                             Bake_PracticeKeep,
                                             Bake_PracticeFrost,
                                             Bake_PracticeRuins};

  // The whole name must match exactly: "Bake_Dust2" passes, while "bake_dust2", an empty name and
  // an unknown one do not.
  static bool isShootingScene(std::string_view cur) { return std::ranges::count(ShootFields, cur) > 0; }
};
