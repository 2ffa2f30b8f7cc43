#pragma once
// A tree widget showing a look catalogue: categories and items with their
// icons, items left out of the random look in grey. Each row points at its
// catalogue node; the catalogue keeps the inclusion flags.
#include <QTreeWidget>

#include "customize/look_catalogue.h"

class TLookTree : public QTreeWidget {
 public:
  TLookTree(TLookCatalogue& catalogue, QWidget* parent);

  TLookCatalogue& catalogue() const { return catalogue_; }
  // Changes the catalogue and builds the rows again, keeping the selected
  // item where it still exists (the rows point into the catalogue, so every
  // change of it goes through here).
  void rebuild(const std::function<void(TLookCatalogue&)>& change = {});
  // The node of the current row, or nullptr.
  TLookNode* currentNode() const;
  TLookNode* nodeOf(const QTreeWidgetItem* item) const;
  // Makes the first row matching current; false when none does.
  bool selectWhere(const std::function<bool(const TLookNode&)>& match);
  // The category text of an item's row.
  std::string categoryOf(const QTreeWidgetItem* item) const;
  // Shows a node's icon and colour after its inclusion flag changed.
  void refreshRows();

 private:
  void decorate(QTreeWidgetItem* item) const;
  TLookCatalogue& catalogue_;
};
