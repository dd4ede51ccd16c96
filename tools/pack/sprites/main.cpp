// Turns content/sprites/ into texture pages and an index of them: pack_sprites CONTENT OUTPUT CACHE

#include <yaml-cpp/yaml.h>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/platform/crypto.h"
#include "engine/platform/files.h"
#include "tools/pack/sprites/drawings.h"
#include "tools/pack/sprites/outline.h"
#include "tools/pack/sprites/pages.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
  for (auto& worker : workers) worker.get();
}

/// Changes whenever pictures are laid out on pages differently or the index gains facts, so that pages packed before
/// are packed again.
constexpr int kLayout = 15;
/// How far smooth sampling and the next smaller level blend each texel into its neighbours.
constexpr int kBlendedTexels = 4;
/// How far smooth sampling of the largest level alone blends each texel into its neighbours, on a page halved at most
/// once: half a texel of the halved page, beyond the texel that the halving merged it into.
constexpr int kSharpTexels = 2;

/// How a topic's pages are held, as topics.yaml says.
struct Holding {
  bool kept = false, screenSized = false, shownLarger = false, inParts = false;
};

/// Reads sprites/topics.yaml. Throws, naming the file and line, for a topic that has no sprites or a key that means
/// nothing.
std::map<std::string, Holding> ReadHoldings(const fs::path& content, const std::set<std::string>& topics) {
  const fs::path file = content / "sprites" / "topics.yaml";
  std::map<std::string, Holding> holdings;
  if (!fs::exists(file)) return holdings;
  const auto fail = [&](const YAML::Mark& mark, const std::string& problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), mark.line + 1, problem));
  };
  try {
    for (const auto& entry : YAML::LoadFile(file)) {
      const std::string key = entry.first.as<std::string>();
      if (key == "path" || key == "kind") continue;
      bool Holding::* const list = key == "kept"           ? &Holding::kept
                                   : key == "screen_sized" ? &Holding::screenSized
                                   : key == "shown_larger" ? &Holding::shownLarger
                                   : key == "in_parts"     ? &Holding::inParts
                                                           : nullptr;
      if (!list) fail(entry.first.Mark(), "no such list: " + key);
      for (const YAML::Node& topic : entry.second) {
        const std::string name = topic.as<std::string>();
        if (!topics.contains(name)) fail(topic.Mark(), "no sprites have the topic " + name);
        holdings[name].*list = true;
      }
    }
  } catch (const YAML::Exception& error) {
    fail(error.mark, error.msg);
  }
  return holdings;
}

/// How near to and how far from its middle a picture shows anything, in halves of its width and height. Each visible
/// texel counts as widened by `widening` texels.
std::array<float, 2> ReachOf(const Picture& picture, int widening = kBlendedTexels) {
  const float halfWidth = picture.width / 2.0f, halfHeight = picture.height / 2.0f;
  float nearest = std::numeric_limits<float>::max(), farthest = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y)[3] == 0) continue;
      const float left = (x - widening - halfWidth) / halfWidth;
      const float right = (x + 1 + widening - halfWidth) / halfWidth;
      const float top = (y - widening - halfHeight) / halfHeight;
      const float bottom = (y + 1 + widening - halfHeight) / halfHeight;
      const float acrossX = std::max(std::abs(left), std::abs(right));
      const float acrossY = std::max(std::abs(top), std::abs(bottom));
      farthest = std::max(farthest, std::hypot(acrossX, acrossY));
      const float nearX = left <= 0 && right >= 0 ? 0 : std::min(std::abs(left), std::abs(right));
      const float nearY = top <= 0 && bottom >= 0 ? 0 : std::min(std::abs(top), std::abs(bottom));
      nearest = std::min(nearest, std::hypot(nearX, nearY));
    }
  }
  if (farthest == 0) return {0, 0};
  return {nearest, farthest};
}

/// Rectangles, in fractions of a picture from its lower left corner, that hold every texel that shows anything, as
/// `ReachOf` counts them, for a picture as sparse as a reticle's lines. Empty when they would leave out too little.
std::vector<std::array<float, 4>> PartsOf(const Picture& picture) {
  // An odd count, so that a line through the middle lies in one column or row of cells.
  constexpr int kCells = 33;
  constexpr float kMostOfTheSquare = 0.5f;
  const auto cellOf = [](int texel, int size) { return std::clamp(texel * kCells / size, 0, kCells - 1); };
  std::vector<bool> shows(kCells * kCells);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y)[3] == 0) continue;
      // Rows of cells count from the bottom, as texture coordinates do.
      const int top = kCells - 1 - cellOf(y - kBlendedTexels, picture.height);
      const int bottom = kCells - 1 - cellOf(y + kBlendedTexels, picture.height);
      for (int row = bottom; row <= top; ++row) {
        for (int column = cellOf(x - kBlendedTexels, picture.width);
             column <= cellOf(x + kBlendedTexels, picture.width); ++column) {
          shows[row * kCells + column] = true;
        }
      }
    }
  }
  if (std::ranges::count(shows, true) > kMostOfTheSquare * kCells * kCells) return {};
  // Runs of cells in a row, each carried up as long as the row above has the same run.
  struct Run {
    int first, last, bottom;
  };
  std::vector<std::array<float, 4>> parts;
  std::vector<Run> open;
  const auto close = [&](const Run& run, int top) {
    parts.push_back({static_cast<float>(run.first) / kCells, static_cast<float>(run.bottom) / kCells,
                     static_cast<float>(run.last + 1) / kCells, static_cast<float>(top) / kCells});
  };
  for (int row = 0; row <= kCells; ++row) {
    std::vector<Run> runs;
    for (int column = 0; row < kCells && column < kCells; ++column) {
      if (!shows[row * kCells + column]) continue;
      if (runs.empty() || runs.back().last != column - 1) runs.push_back({column, column, row});
      runs.back().last = column;
    }
    for (const Run& run : open) {
      const auto same =
          std::ranges::find_if(runs, [&](const Run& next) { return next.first == run.first && next.last == run.last; });
      if (same == runs.end()) {
        close(run, row);
      } else {
        same->bottom = run.bottom;
      }
    }
    open = std::move(runs);
  }
  return parts;
}

std::string DigestOfAll(const std::vector<Drawing>& drawings, const Holding& holding) {
  Json facts = {kLayout, holding.kept, holding.screenSized, holding.shownLarger, holding.inParts};
  for (const Drawing& drawing : drawings) {
    facts.push_back({drawing.name, DigestOf(drawing), drawing.border, drawing.pivot});
  }
  return engine::Md5Hex(facts.dump());
}

std::vector<Picture> PicturesOf(const std::vector<Drawing>& drawings, const fs::path& cache) {
  std::vector<Picture> pictures(drawings.size(), Picture(0, 0));
  InParallel(drawings.size(), [&](size_t i) {
    pictures[i] = Picture::Of(drawings[i], cache);
    if (std::max(pictures[i].width, pictures[i].height) > kLargestPicture) {
      throw std::runtime_error(drawings[i].where + ": too large for a page; give it a lower density");
    }
  });
  return pictures;
}

/// Whether every pixel that shows anything is white, so that the page's alpha alone says all that it shows.
bool IsWhite(const Picture& page) {
  return std::ranges::all_of(page.pixels, [](const Picture::Pixel& pixel) {
    return pixel[3] == 0 || (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255);
  });
}

/// A piece of a picture and where its top left pixel was in it.
struct Piece {
  Picture picture;
  int left, top;
};

/// Each of a sparse picture's parts, cut from it on its own and widened to a grid of four pixels, as pages are
/// placed, so that the halved copies that the device is sent hold the pixels that halving the picture whole gives.
/// Long parts are split first, and `parts` follows.
std::vector<Piece> CutIntoParts(const Picture& picture, std::vector<std::array<float, 4>>& parts) {
  constexpr int kGrid = 4, kLongest = 64 * kGrid;
  // A long part is split along the grid, so that the pieces pack tightly on a page as narrow as the longest.
  std::vector<std::array<float, 4>> split;
  for (const std::array<float, 4>& part : parts) {
    const auto cuts = [](float from, float to, int size) {
      std::vector<float> at{from};
      for (int pixel = (static_cast<int>(from * size) / kLongest + 1) * kLongest; pixel < to * size;
           pixel += kLongest) {
        at.push_back(static_cast<float>(pixel) / size);
      }
      at.push_back(to);
      return at;
    };
    const std::vector<float> across = cuts(part[0], part[2], picture.width);
    const std::vector<float> up = cuts(part[1], part[3], picture.height);
    for (size_t column = 0; column + 1 < across.size(); ++column) {
      for (size_t row = 0; row + 1 < up.size(); ++row) {
        split.push_back({across[column], up[row], across[column + 1], up[row + 1]});
      }
    }
  }
  parts = std::move(split);
  const auto onGrid = [](float fraction, int size, bool up) {
    const float cells = fraction * size / kGrid;
    return std::min(size, kGrid * static_cast<int>(up ? std::ceil(cells) : std::floor(cells)));
  };
  std::vector<Piece> pieces;
  for (const std::array<float, 4>& part : parts) {
    const int left = onGrid(part[0], picture.width, false), right = onGrid(part[2], picture.width, true);
    // The parts count from the bottom, the pixels from the top.
    const int top = onGrid(1 - part[3], picture.height, false), bottom = onGrid(1 - part[1], picture.height, true);
    pieces.push_back({Picture(right - left, bottom - top), left, top});
    Piece& piece = pieces.back();
    for (int y = 0; y < piece.picture.height; ++y) {
      for (int x = 0; x < piece.picture.width; ++x) piece.picture.At(x, y) = picture.At(left + x, top + y);
    }
  }
  return pieces;
}

/// Writes the pages and, last of all, "index.json" into the topic's folder, unless they are up to date.
void PackTopic(const std::vector<Drawing>& drawings, const Holding& holding, const fs::path& folder,
               const fs::path& cache) {
  Json index = {{"digest", DigestOfAll(drawings, holding)}};
  const std::optional<std::string> old = engine::ReadFile(folder / "index.json");
  if (old && Json::parse(*old)["digest"] == index["digest"]) return;

  const std::vector<Picture> pictures = PicturesOf(drawings, cache);
  // A page may be sent to the device with fewer pixels, as many as a screen of `density` pixels a design unit can
  // show: the least that any of its drawings needs to look as sharp as the others. A drawing that is denser than the
  // default is shown larger, by however much its screen says, so its page is always sent whole. Drawings whose needs
  // are far apart are kept on different pages.
  // A drawing as wide as the screen and more than half as tall, such as a page of the lobby's map, has a page to
  // itself: sharing pages, such drawings left much of them empty, and a scene that draws some of them need not hold
  // the others. It follows the others of its group, which keep the order of their pages.
  constexpr int kWholeGroup = 100, kApart = 10000;
  constexpr std::array<float, 2> kDesignScreen{640, 1136};
  std::vector<float> needs;
  std::vector<int> groups;
  for (const Drawing& drawing : drawings) {
    const bool whole = drawing.density > kDefaultDensity;
    const bool fillsScreen = drawing.size[0] >= kDesignScreen[0] && drawing.size[1] > kDesignScreen[1] / 2;
    needs.push_back(whole ? 0 : drawing.density);
    const int group = whole ? kWholeGroup : static_cast<int>(std::floor(std::log2(drawing.density)));
    groups.push_back(group * kApart + (fillsScreen ? 1 + static_cast<int>(groups.size()) : 0));
  }
  // A sparse picture of a topic drawn in parts goes onto a page of its own as its parts alone, after every whole one.
  std::vector<std::vector<std::array<float, 4>>> parts;
  std::vector<Picture> whole;
  std::vector<int> wholeGroups;
  // Where each drawing, or the first of its parts, is among those packed.
  std::vector<size_t> at(drawings.size());
  for (size_t i = 0; i < drawings.size(); ++i) {
    parts.push_back(PartsOf(pictures[i]));
    if (holding.inParts && !parts[i].empty()) continue;
    at[i] = whole.size();
    whole.push_back(pictures[i]);
    wholeGroups.push_back(groups[i]);
  }
  Pages packed = PackPages(whole, wholeGroups);
  std::vector<std::array<int, 2>> cutFrom(packed.places.size());
  for (size_t i = 0; i < drawings.size(); ++i) {
    if (!holding.inParts || parts[i].empty()) continue;
    std::vector<Picture> pieces;
    for (Piece& piece : CutIntoParts(pictures[i], parts[i])) {
      pieces.push_back(std::move(piece.picture));
      cutFrom.push_back({piece.left, piece.top});
    }
    const Pages own = PackPages(pieces, {}, Fit::Narrowest);
    if (own.pages.size() != 1) throw std::runtime_error(drawings[i].where + ": too many parts for a page");
    at[i] = packed.places.size();
    for (Place place : own.places) {
      place.page = static_cast<int>(packed.pages.size());
      packed.places.push_back(place);
    }
    packed.pages.push_back(own.pages.front());
  }
  const auto pageName = [](size_t page) { return fmt::format("{}.png", page); };
  fs::remove_all(folder);
  fs::create_directories(folder);
  InParallel(packed.pages.size(), [&](size_t page) { packed.pages[page].Save(folder / pageName(page)); });
  std::vector<float> pageNeeds(packed.pages.size(), kDefaultDensity);
  for (size_t i = 0; i < drawings.size(); ++i) {
    float& need = pageNeeds[packed.places[at[i]].page];
    need = std::min(need, needs[i]);
  }
  for (size_t page = 0; page < packed.pages.size(); ++page) {
    index["pages"][pageName(page)] = {{"density", pageNeeds[page]},  // Nought for one always sent whole.
                                      {"kept", holding.kept},
                                      {"mipmapped", !holding.screenSized && !holding.shownLarger},
                                      {"shownLarger", holding.shownLarger},
                                      {"white", IsWhite(packed.pages[page])}};
  }
  for (size_t i = 0; i < drawings.size(); ++i) {
    const Place& place = packed.places[at[i]];
    const Picture& page = packed.pages[place.page];
    const bool cut = holding.inParts && !parts[i].empty();
    // A picture cut into its parts does not lie on the page whole, but keeps its size in pixels, its density.
    const std::array<int, 4> pixels = cut ? std::array{0, 0, pictures[i].width, pictures[i].height}
                                          : std::array{place.x, place.y, pictures[i].width, pictures[i].height};
    index["sprites"][drawings[i].name] = {
        {"page", pageName(place.page)}, {"pageSize", {page.width, page.height}}, {"pixels", pixels},
        {"size", drawings[i].size},     {"border", drawings[i].border},          {"pivot", drawings[i].pivot},
        {"reach", ReachOf(pictures[i])}};
    if (!parts[i].empty()) index["sprites"][drawings[i].name]["parts"] = parts[i];
    for (size_t piece = 0; cut && piece < parts[i].size(); ++piece) {
      const Place& placed = packed.places[at[i] + piece];
      // The part itself, within the piece widened around it.
      const std::array<float, 4>& part = parts[i][piece];
      const float width = static_cast<float>(pictures[i].width), height = static_cast<float>(pictures[i].height);
      index["sprites"][drawings[i].name]["partPixels"].push_back(
          {placed.x - cutFrom[at[i] + piece][0] + part[0] * width,
           placed.y - cutFrom[at[i] + piece][1] + (1 - part[3]) * height, (part[2] - part[0]) * width,
           (part[3] - part[1]) * height});
    }
    const auto addOutline = [&](nlohmann::json& entry, int widening) {
      if (auto outline = OutlineOf(pictures[i], widening); !outline.empty()) {
        entry["outline"] = outline;
        if (auto cover = CoverOf(outline); !cover.empty()) entry["cover"] = cover;
      }
    };
    nlohmann::json& entry = index["sprites"][drawings[i].name];
    addOutline(entry, kBlendedTexels);
    // The same claims for the picture read at its largest level alone, tighter round a soft or thin one.
    entry["sharp"]["reach"] = ReachOf(pictures[i], kSharpTexels);
    addOutline(entry["sharp"], kSharpTexels);
    if (auto solid = SolidPartOf(pictures[i], kBlendedTexels)) {
      const auto& [r, g, b, a] = solid->colour;
      index["sprites"][drawings[i].name]["solid"] = {{"from", solid->from}, {"colour", {r, g, b}}};
    }
  }
  if (!engine::WriteFile(folder / "index.json", index.dump())) {
    throw std::runtime_error(folder.string() + ": cannot be written");
  }
}

void PackSprites(const fs::path& content, const fs::path& output, const fs::path& cache) {
  std::map<std::string, std::vector<Drawing>> topics;
  for (Drawing& drawing : ReadDrawings(content)) topics[drawing.topic].push_back(std::move(drawing));
  fs::create_directories(output);
  for (const fs::path& folder : std::vector<fs::path>(fs::directory_iterator(output), {})) {
    if (!topics.contains(folder.filename())) fs::remove_all(folder);
  }
  std::set<std::string> names;
  for (const auto& [topic, drawings] : topics) names.insert(topic);
  std::map<std::string, Holding> holdings = ReadHoldings(content, names);
  for (const auto& [topic, drawings] : topics) PackTopic(drawings, holdings[topic], output / topic, cache);
}

}  // namespace
}  // namespace pack

int main(int count, char** arguments) {
  if (count != 4) {
    fmt::print(stderr, "usage: pack_sprites CONTENT OUTPUT CACHE\n");
    return 2;
  }
  try {
    engine::SetFlushToDisk(false);
    pack::PackSprites(arguments[1], arguments[2], arguments[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
