/*
 * Mirrors the catalogue's nodes as tree rows, each row carrying the address of its node. addRows
 * creates the rows, nodeOf leads from a row back to its node, and decorate picks a row's look from
 * the node's number and icon. The addresses hold only while the node vectors keep their elements
 * in place, so rebuild drops the rows before it lets a change run.
 */
#include "customize/look_tree.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace {

constexpr int kNodeRole = Qt::UserRole;

QString text(const std::string& value) { return QString::fromLatin1(value.data(), static_cast<int>(value.size())); }

void addRows(const std::vector<TLookNode>& nodes, QTreeWidgetItem* parent, QTreeWidget* tree) {
  // The loop must take the nodes by reference: the address of a copy would be dead after each
  // step.
  for (const TLookNode& node : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text(node.text));
    item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
    addRows(node.children, item, tree);
  }
}

}  // namespace

TLookTree::TLookTree(TLookCatalogue& catalogue, QWidget* parent) : QTreeWidget(parent), catalogue_(catalogue) {
  setHeaderHidden(true);
  setColumnCount(1);
  // Names that differ only at their end (the sizes of one set) are shown
  // whole: the tree scrolls sideways rather than cut them.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  rebuild();
}

void TLookTree::rebuild(const std::function<void(TLookCatalogue&)>& change) {
  // Text and number are copied now because the change may free the node. Both are compared later,
  // as a picture and a colour may share a name.
  const TLookNode* before = currentNode();
  const bool selected = before != nullptr;
  const std::string text = selected ? before->text : std::string();
  const int number = selected ? before->number : kCategoryNode;
  // Holds back currentItemChanged while the rows are cleared and when the old choice is selected
  // again.
  QSignalBlocker quiet(this);
  clear();
  if (change) change(catalogue_);
  addRows(catalogue_.nodes(), nullptr, this);
  refreshRows();
  if (selected) selectWhere([&](const TLookNode& node) { return node.text == text && node.number == number; });
}

TLookNode* TLookTree::nodeOf(const QTreeWidgetItem* item) const {
  return item ? reinterpret_cast<TLookNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

TLookNode* TLookTree::currentNode() const { return nodeOf(currentItem()); }

bool TLookTree::selectWhere(const std::function<bool(const TLookNode&)>& match) {
  for (QTreeWidgetItemIterator it(this); *it; ++it) {
    const TLookNode* node = nodeOf(*it);
    if (node && match(*node)) {
      setCurrentItem(*it);
      scrollToItem(*it);
      return true;
    }
  }
  return false;
}

std::string TLookTree::categoryOf(const QTreeWidgetItem* item) const {
  const QTreeWidgetItem* parent = item ? item->parent() : nullptr;
  const TLookNode* node = nodeOf(parent);
  return node ? node->text : std::string();
}

void TLookTree::refreshRows() {
  for (QTreeWidgetItemIterator it(this); *it; ++it) decorate(*it);
}

void TLookTree::decorate(QTreeWidgetItem* item) const {
  const TLookNode* node = nodeOf(item);
  if (!node) return;
  QStyle* style = QApplication::style();
  // Icon 5 marks a card set or deck as left out, icon 6 a background.
  const bool excluded = node->icon == catalogue_.excludedIcon();
  if (!node->isItem() && node->number != kPlaceholderItem) {
    item->setIcon(0, style->standardIcon(QStyle::SP_DirIcon));
  } else {
    const QIcon icon =
        style->standardIcon(node->number == kPlaceholderItem ? QStyle::SP_FileDialogNewFolder : QStyle::SP_FileIcon);
    item->setIcon(0, excluded ? QIcon(icon.pixmap(16, QIcon::Disabled)) : icon);
  }
  // The empty brush takes back an earlier grey once the item is included again.
  item->setForeground(0, excluded ? QBrush(Qt::gray) : QBrush());
}
