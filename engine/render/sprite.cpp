/*
 * Makes sprites from index entries, from documents and from textures already at hand. The indexes
 * are read together at the first lookup, but a sprite's page is asked for only when its texture
 * is. Until then a sprite holds just a function that makes the texture, which `GetTexture` calls
 * and whose result it keeps. `PrepareTexture` can start a portrait's drawing earlier, and
 * `GetTexture` then waits for that instead of drawing again. Atlases put their own names in front
 * of this lookup.
 */
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/asset/fields.h"
#include "engine/asset/resources.h"
#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/portrait.h"
#include "engine/render/sprite_page.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using SpritesByName = std::unordered_map<std::string, std::shared_ptr<Sprite>>;

std::shared_ptr<Sprite> FromIndexEntry(const nlohmann::json& entry, const fs::path& folder) {
  // Reads two neighbouring numbers of an array in the entry, from index `first` on: 2 gives the
  // second pair of four.
  const auto pair = [&](const char* key, int first = 0) {
    return Vec2(entry[key][first].get<float>(), entry[key][first + 1].get<float>());
  };
  const Vec2 topLeft = pair("pixels") / pair("pageSize");
  const Vec2 extent = pair("pixels", 2) / pair("pageSize");
  auto sprite = std::make_shared<Sprite>();
  // Starts at the picture's lower edge and runs upwards, hence the negative height. Pixels 64, 32,
  // 128, 64 on a page of 256 by 256 give a top left of (0.25, 0.125) and an extent of (0.5, 0.25),
  // so the rectangle is {0.25, 0.375, 0.5, -0.25}.
  sprite->uv = {topLeft.x, topLeft.y + extent.y, extent.x, -extent.y};
  sprite->size = pair("size");
  sprite->border = {pair("border"), pair("border", 2)};
  sprite->pivot = pair("pivot");
  if (entry.contains("reach")) sprite->reach = pair("reach");
  for (const auto& part : entry.value("parts", nlohmann::json::array())) {
    const Vec2 min(part[0].get<float>(), part[1].get<float>()), max(part[2].get<float>(), part[3].get<float>());
    // The index gives two opposite corners, but a `Rect` takes a corner and a size: 0.1, 0.2, 0.4,
    // 0.8 becomes {0.1, 0.2, 0.3, 0.6}.
    sprite->parts.push_back({min.x, min.y, max.x - min.x, max.y - min.y});
  }
  for (const auto& pixels : entry.value("partPixels", nlohmann::json::array())) {
    const Vec2 topLeft = Vec2(pixels[0].get<float>(), pixels[1].get<float>()) / pair("pageSize");
    const Vec2 extent = Vec2(pixels[2].get<float>(), pixels[3].get<float>()) / pair("pageSize");
    sprite->partUvs.push_back({topLeft.x, topLeft.y + extent.y, extent.x, -extent.y});
  }
  const auto outlineOf = [](const nlohmann::json& claims) {
    std::vector<Vec2> outline;
    for (const auto& corner : claims.value("outline", nlohmann::json::array())) {
      outline.emplace_back(corner[0].get<float>(), corner[1].get<float>());
    }
    return outline;
  };
  sprite->outline = outlineOf(entry);
  sprite->cover = entry.value("cover", std::vector<uint32_t>());
  if (entry.contains("sharp")) {
    const auto& sharp = entry["sharp"];
    // An entry that has `sharp` must give its `reach`, while the outline and cover may be left
    // out.
    sprite->sharp = {.reach = {sharp["reach"][0].get<float>(), sharp["reach"][1].get<float>()},
                     .outline = outlineOf(sharp),
                     .cover = sharp.value("cover", std::vector<uint32_t>())};
  }
  if (entry.contains("solid")) {
    const auto& solid = entry["solid"];
    sprite->solidFrom = solid["from"].get<float>();
    const auto channel = [&](int index) { return solid["colour"][index].get<int>(); };
    sprite->solidColour = Color::FromBytes(channel(0), channel(1), channel(2));
  }
  // The path is worked out now and captured by value, because the parsed index is gone by the time
  // a texture is wanted.
  sprite->makeTexture = [file = folder / entry["page"].get<std::string>()] { return SpritePage::At(file); };
  return sprite;
}

SpritesByName ReadIndexes() {
  SpritesByName sprites;
  for (const fs::path& file : ListFiles(AssetsFolder() / "sprites", Subfolders::Include)) {
    if (file.extension() != ".json") continue;
    const auto index = nlohmann::json::parse(ReadFile(file).value_or(""));
    for (const auto& [name, entry] : index["sprites"].items()) {
      std::shared_ptr<Sprite> sprite = FromIndexEntry(entry, file.parent_path());
      sprite->path = name;
      sprite->name = name.substr(name.rfind('/') + 1);
      // Keyed in lower case to match `FindDrawing`, so lookups ignore case. Of names that differ
      // only in case, the one read last stays.
      sprites[ToLower(name)] = std::move(sprite);
    }
  }
  return sprites;
}

std::shared_ptr<Resource> FindDrawing(std::string_view name) {
  // Filled on the first call and kept, so a drawing added to the folder later is not found until
  // the next run.
  static const SpritesByName drawings = ReadIndexes();
  const auto found = drawings.find(ToLower(name));
  return found == drawings.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> ReadPortrait(const Data& document) {
  const Portrait portrait = Portrait::Read(document);
  auto sprite = std::make_shared<Sprite>();
  sprite->size = portrait.size;
  // Both functions capture the portrait by value, since the local one ends with this call.
  sprite->makeTexture = [portrait] { return portrait.Draw(); };
  sprite->startTexture = [portrait] { return portrait.DrawInBackground(); };
  return sprite;
}

const ResourceKind kSpriteKind = ResourceKind::Of<Sprite>(FindDrawing);
const ResourceKind kAtlasKind = ResourceKind::Of<Atlas>();

}  // namespace

std::shared_ptr<Sprite> Sprite::Read(const Data& document) {
  if (!document["picture"]) return ReadPortrait(document);
  document.AllowKeys({"picture", "size", "pivot"});
  const auto original = engine::Read<Asset<Sprite>>(document["picture"]);
  // Copied before `size` and `pivot` are read, so that the document's values replace the
  // original's. The texture coordinates and the claims about transparency come along, and stay
  // right because they are fractions of the picture.
  auto sprite = std::make_shared<Sprite>(*original);
  sprite->makeTexture = [original] { return original->GetTexture(); };
  ReadInto(sprite->size, document["size"]);
  ReadInto(sprite->pivot, document["pivot"]);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 size) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->size = size;
  return sprite;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
  // Waits for a drawing that is still under way. The exchange leaves `making` invalid, so its
  // result is taken once; if that is null, the next line makes the texture here. A null from there
  // is not remembered, and the next call tries again.
  if (!texture && making.valid()) texture = std::exchange(making, {}).get();
  if (!texture && makeTexture) texture = makeTexture();
  return texture;
}

void Sprite::PrepareTexture() const {
  // Repeated calls start one drawing, as `making` stays valid until `GetTexture` takes it. Sprites
  // from the indexes have no `startTexture`, so nothing happens for them.
  if (!texture && !making.valid() && startTexture) making = startTexture().share();
}

std::shared_ptr<Atlas> Atlas::Read(const Data& document) {
  document.AllowKeys({"sprites"});
  auto atlas = std::make_shared<Atlas>();
  for (const Data& entry : document["sprites"].Entries()) ReadInto(atlas->sprites[entry.key], entry);
  return atlas;
}

Asset<Sprite> Atlas::GetSprite(std::string_view spriteName) const {
  if (spriteName.empty()) return nullptr;
  // A listed name wins even if its asset is empty, and must match in case, unlike the names of
  // drawings. For an atlas at "Icons", an unlisted "coin" is sought as "Icons/coin", then as
  // "coin".
  if (const auto listed = sprites.find(spriteName); listed != sprites.end()) return listed->second;
  const auto own = Resources::Load<Sprite>(fmt::format("{}/{}", path, spriteName));
  return own ? own : Resources::Load<Sprite>(spriteName);
}

}  // namespace engine
