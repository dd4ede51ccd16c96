/*
 * Lays pictures out on pages with stb_rect_pack, counting in cells and turning them into pixels
 * only when pasting. Each group is packed on its own: FillPage takes what fits out of the waiting
 * rectangles, and PackPages makes a page of it, then goes round again until none wait. A
 * rectangle's id is its picture's index, which leads back to the caller's order.
 */
#include "tools/pack/sprites/pages.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace pack {
namespace {

constexpr int kMargin = 4;
/// Pictures start on a grid this wide, so that they keep whole pixels in the first mip levels.
constexpr int kCell = 2 * kMargin;
// That is (2032 + 16) / 8 = 256 cells, or 2048 pixels; the largest picture with its margins takes
// 255.
constexpr int kPageCells = (kLargestPicture + 2 * kCell) / kCell;

// Rounds up after adding both margins: 10 pixels become 18, which take 3 cells.
int CellsFor(int pixels) { return (pixels + 2 * kMargin + kCell - 1) / kCell; }

/// Moves what fits on one page from `waiting` to the result.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting, int columns) {
  stbrp_context context;
  // With a node for every column, stb keeps exact widths and cannot run out of nodes.
  std::vector<stbrp_node> nodes(columns);
  stbrp_init_target(&context, columns, kPageCells, nodes.data(), columns);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), &stbrp_rect::was_packed);
  std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
  return placed;
}

}  // namespace

Pages PackPages(const std::vector<Picture>& pictures, std::span<const int> groups, Fit fit) {
  std::map<int, std::vector<stbrp_rect>> waitingIn;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    waitingIn[groups.empty() ? 0 : groups[i]].push_back(
        {static_cast<int>(i), CellsFor(picture.width), CellsFor(picture.height)});
  }
  Pages result{.places = std::vector<Place>(pictures.size())};
  for (auto& [group, waiting] : waitingIn) {
    const int widest = std::ranges::max(waiting, {}, &stbrp_rect::w).w;
    while (!waiting.empty()) {
      const std::vector<stbrp_rect> placed = FillPage(waiting, fit == Fit::Narrowest ? widest : kPageCells);
      int columns = 0, rows = 0;
      for (const stbrp_rect& rect : placed) {
        columns = std::max(columns, rect.x + rect.w);
        rows = std::max(rows, rect.y + rect.h);
      }
      const int number = static_cast<int>(result.pages.size());
      // Only the cells in use become pixels, so a sparsely filled page comes out smaller.
      Picture& page = result.pages.emplace_back(columns * kCell, rows * kCell);
      for (const stbrp_rect& rect : placed) {
        const Place place{number, rect.x * kCell + kMargin, rect.y * kCell + kMargin};
        page.Paste(pictures[rect.id], place.x, place.y, kMargin);
        result.places[rect.id] = place;
      }
    }
  }
  return result;
}

}  // namespace pack
