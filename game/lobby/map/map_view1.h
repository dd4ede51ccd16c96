#pragma once

#include <optional>
#include <vector>

#include "engine/asset/resource.h"
#include "game/lobby/map/chapter_layout.h"
#include "game/lobby/map/level_map.h"
#include "game/lobby/sequence/one_timer.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ChallengeItem;
class ScrollableAreaController1;

/// The chapter map: pages of levels along a road, the cell of the next hunt, and the sign on the next level. Whenever
/// it is shown it plays a sequence behind an input mask, which after a battle presents what was won.
class MapView1 : public LevelMap {
 public:
  void showChallenge(const StageList& challenge, StartWorker worker) override;

  /// Of `BgImages`, the pictures that the map does not draw as it opens on the player's progress, for a map that is
  /// the template's original: it draws those of the page of the level to play and of the pages next to it, and of
  /// those that show past its ends.
  std::vector<engine::Asset<engine::Sprite>> PicturesNotDrawnOnOpening(const StageList& challenge) const;

  /// Set by the hunt's popup when it sends the player off to upgrade, so that the map reopens it.
  static inline bool hsa = false;

 private:
  ENGINE_COMPONENT(MapView1, CUR_LEVEL_IN_SCREEN_RATIO, scroller, ScreenSizeNode, MapItsmsPosRoot, CurLevelSign, Cloud,
                   NextPageBg, BgImages, BGPage, normalstartjump, animalstartjump);

  void OnFrame() override;
  void Glide(bool& running, float& timer, engine::Vec2 place);
  void InitItemsPos();
  ChapterPlan PlanOf() const;
  /// Reads the pictures of the pages next to those in view ahead, while the player scrolls.
  void ReadPicturesAhead();
  void CreateAnimalCell();
  void ShowTotals();
  void PlaceSign();
  /// How far the content is scrolled to show that place.
  float ScrollHeightOf(engine::Vec2 place) const;

  /// Fills the sequence and starts it.
  void AnimAdd();
  void AddReturnSteps();
  void AddPlainSteps();
  void AddRevealSteps();
  void AddTrophyStep();
  void AddHuntMoveSteps();
  void AddFirstHuntDialog();
  void AddLocation(engine::Vec2 place);
  void AddAction(std::function<void()> action);
  void AddSignStep();

  /// The next hunt, or the last one passed while the map has no place for another; 0 when there is neither.
  int ShownHunt() const;
  /// Across the road from the level that opens it.
  engine::Vec2 PlaceOfHunt(int animalLevelID) const;
  /// Puts the hunt's cell in its place. The second leaves it hidden, and turned back for its appear clip.
  void ShowAnimation1(int animalLevelID);
  void ShowAnimation(int animalLevelID);
  void UpdateAnimLevelData(int ID, float extraTurn, bool isOpen);

  static constexpr float kHuntTilt = 15;

  /// The share of the screen's height that lies below a level that is scrolled to.
  float CUR_LEVEL_IN_SCREEN_RATIO = 2.0f / 3;
  engine::Ref<ScrollableAreaController1> scroller;
  engine::Ref<engine::RectTransform> ScreenSizeNode;
  /// As high as a page, with a child for each page of a chapter, whose children are the places of its levels.
  engine::Ref<engine::RectTransform> MapItsmsPosRoot;
  engine::Ref<engine::RectTransform> CurLevelSign;
  /// These show when the map is pulled past its ends: the first two above it, the last below.
  engine::Ref<engine::RectTransform> Cloud;
  engine::Ref<engine::Image> NextPageBg, BGPage;
  std::vector<engine::Asset<engine::Sprite>> BgImages;
  /// While set, the map glides to the sign, or to the next hunt.
  bool normalstartjump = false, animalstartjump = false;

  float timer1 = 0, timer2 = 0;
  /// Where the content was in the last frame, and the page at the bottom of the view when pictures were last read
  /// ahead.
  std::optional<float> lastBottom;
  int readAround = -1;
  OneTimer startTimer;
  ChapterPlan plan;
  ChapterLayout layout;
  /// The place of the level on which the sign belongs.
  engine::Vec2 signLevel;
  engine::Ref<ChallengeItem> animalCell;
  /// The lobby root.
  engine::Ref<engine::SceneObject> m_Parent;
};
