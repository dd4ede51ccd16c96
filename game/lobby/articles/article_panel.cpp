/*
 * Fills a small grid of cells with views of reward articles. InitArticleDate puts the articles in
 * the list, and LoadData then pairs each with the first free cell, so the list has to be filled
 * first. A cell counts as free while it holds no view, and holding one is the only mark of its
 * use. Views are taken from the idle ones listed on the panel before a new one is made from the
 * template.
 */
#include "game/lobby/articles/article_panel.h"

#include "engine/asset/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"

ENGINE_REGISTER(ArticleItem);
ENGINE_REGISTER(ArticleGrid);
ENGINE_REGISTER(ArticlePanel, InitArticleDate, LoadData, Close);

void ArticleItem::OnCreate() {
  articLeSprite = Get<engine::Image>();
  canvas = Get<engine::Canvas>();
  itemSprite = Object().Child("item")->Get<engine::Image>();
  number = Object().Child("Text")->Get<engine::Text>();
}

void ArticleItem::SetArticle(const Article& shown) {
  // A count of 7 shows the text "7", while a count of 0 clears the text and loads the mark from
  // itemPath.
  if (shown.count != 0) {
    number->text = std::to_string(shown.count);
  } else {
    itemSprite->sprite = engine::Resources::Load<engine::Sprite>(shown.itemPath);
    number->text.clear();
  }
  articLeSprite->sprite = engine::Resources::Load<engine::Sprite>(shown.spritePath);
  article = shown;
}

void ArticleGrid::SetArticleItem(engine::Ref<ArticleItem> item) {
  articleItem = item;
  engine::SceneObject& view = item->Object();
  view.SetParent(&Object());
  view.SetLocalPosition({});
  // The cells are authored upside down, and the view turns itself the right way up again.
  view.SetLocalScale({1, -1, 1});
}

// Switching the view off is what makes a listed one idle again for GetArticlrItem; dropping the
// reference frees the cell for GetArticleGrid.
void ArticleGrid::ClearGrid() {
  if (!articleItem) return;
  articleItem->Object().SetActive(false);
  articleItem->Object().SetParent(nullptr);
  articleItem = nullptr;
}

// Appends without clearing, so a second call lists the three articles twice.
void ArticlePanel::InitArticleDate() {
  constexpr std::string_view kNoCountMark = "Sprite/003";
  articles.emplace_back(std::string(kNoCountMark), "Sprite/Gun01", 0);
  articles.emplace_back(std::string(kNoCountMark), "Sprite/Money01", 7);
  articles.emplace_back(std::string(kNoCountMark), "Sprite/Grenade01", 0);
}

void ArticlePanel::LoadData() {
  for (const Article& article : articles) {
    // The cell is found before the view is made, so a full grid ends the loop without leaving a
    // view that has no place.
    const auto grid = GetArticleGrid();
    if (!grid) return;
    grid->SetArticleItem(LoadArticleItem(article));
  }
}

engine::Ref<ArticleGrid> ArticlePanel::GetArticleGrid() const {
  for (const auto& grid : articleGrids) {
    if (!grid->GetArticleItem()) return grid;
  }
  return nullptr;
}

engine::Ref<ArticleItem> ArticlePanel::LoadArticleItem(const Article& article) {
  const auto item = GetArticlrItem()->Get<ArticleItem>();
  item->SetArticle(article);
  return item;
}

engine::Ref<engine::SceneObject> ArticlePanel::GetArticlrItem() {
  for (const auto& listed : articleItems) {
    if (listed && !listed->IsActive()) {
      listed->SetActive(true);
      return listed;
    }
  }
  return articleItemPrefab->Instantiate(&Object());
}

void ArticlePanel::Close() { Object().Destroy(); }
