#pragma once
// Below a look tree: which items the random look may draw. "Include" shows
// "Unselect" (down) for an included item and "Select" (up) for one left out;
// "All" and "Clear all" change every item after asking.
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "customize/look_tree.h"

class TRandomPanel : public QWidget {
 public:
  TRandomPanel(TLookTree* tree, const char* prefix, QWidget* parent);

  // Follows the tree's current row.
  void updateButtons();
  // Run after "All" or "Clear all" changed the items.
  std::function<void()> changedAll = [] {};

  QPushButton* btnInclude;
  QPushButton* btnAll;
  QPushButton* btnClear;

 private:
  void setAll(bool include);
  TLookTree* tree_;
};
