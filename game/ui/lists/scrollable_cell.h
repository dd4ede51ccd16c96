#pragma once

#include <any>

#include "engine/scene/component.h"

class CurrencyAniCtrl;
class ScrollableAreaController;

/// One of the few cells through which a long list is shown. A subclass fills it from its data item.
class ScrollableCell : public engine::Component {
 public:
  /// `data` is empty for a place beyond the list's ends.
  virtual void Init(engine::Ref<ScrollableAreaController> owner, std::any data, int index);
  virtual void ConfigureCellData() {}
  void ConfigureCell() { ConfigureCellData(); }
  /// Finds the scene's `currencyAniCtrl`.
  void OnInit();

  /// Null when the cell holds nothing, or something else.
  template <class T>
  const T* DataAs() const {
    return std::any_cast<T>(&dataObject);
  }
  int DataIndex() const { return dataIndex; }

  std::any dataObject;

 protected:
  engine::Ref<ScrollableAreaController> controller;
  engine::Ref<CurrencyAniCtrl> currencyAniCtrl;

 private:
  ENGINE_COMPONENT(ScrollableCell, deactivateIfNull);

  int dataIndex = 0;
  bool deactivateIfNull = true;
};
