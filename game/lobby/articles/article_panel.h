#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Image;
class ObjectTemplate;
class Text;
}  // namespace engine

enum class ArticleType { Gun = 0, Money = 1, Grenade = 2 };

/// One reward article: its picture, and a count, or a mark in its place when the count is 0.
class Article {
 public:
  Article(std::string itemSpritePath, std::string spritePath, int count)
      : spritePath(std::move(spritePath)), itemPath(std::move(itemSpritePath)), count(count) {}

  std::string name;
  std::string spritePath;
  std::string itemPath;
  ArticleType articleType = ArticleType::Gun;
  int count = 0;
};

/// Not used yet: kept for the red marks of a later panel.
class RedRecorder {
 public:
  RedRecorder() = default;
};

class ArticleItem : public engine::Component {
 public:
  void SetArticle(const Article& shown);
  const Article* Shown() const { return article ? &*article : nullptr; }

 private:
  ENGINE_COMPONENT(ArticleItem);

  void OnCreate() override;

  engine::Ref<engine::Image> articLeSprite, itemSprite;
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Canvas> canvas;
  std::optional<Article> article;
};

/// One fixed place of the grid, which holds at most one article.
class ArticleGrid : public engine::Component {
 public:
  void SetArticleItem(engine::Ref<ArticleItem> item);
  void ClearGrid();
  engine::Ref<ArticleItem> GetArticleItem() const { return articleItem; }

 private:
  ENGINE_COMPONENT(ArticleGrid);

  engine::Ref<ArticleItem> articleItem;
};

/// A small grid of reward articles, filled by the template's controls.
class ArticlePanel : public engine::Component {
 public:
  void InitArticleDate();
  /// Each article needs a free cell; those that find none are left out.
  void LoadData();
  engine::Ref<ArticleGrid> GetArticleGrid() const;
  engine::Ref<ArticleItem> LoadArticleItem(const Article& article);
  /// A listed view that is idle, or else a new one.
  engine::Ref<engine::SceneObject> GetArticlrItem();
  void Close();

  std::vector<Article> articles;

 private:
  ENGINE_COMPONENT(ArticlePanel, articleGrids, articleItemPrefab, articleItems);

  std::vector<engine::Ref<ArticleGrid>> articleGrids;
  engine::Asset<engine::ObjectTemplate> articleItemPrefab;
  std::vector<engine::Ref<engine::SceneObject>> articleItems;
};
