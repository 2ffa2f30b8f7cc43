/*
 * A row of three buttons that includes or excludes items of a look tree. The mark lives in the
 * node's icon, not in the panel, so updateButtons derives the buttons' state from the current node
 * after each change.
 */
#include "customize/random_panel.h"

#include <QHBoxLayout>
#include <QMessageBox>

TRandomPanel::TRandomPanel(TLookTree* tree, const char* prefix, QWidget* parent) : QWidget(parent), tree_(tree) {
  btnInclude = new QPushButton("Select", this);
  btnInclude->setObjectName(QString("btn%1Include").arg(prefix));
  btnInclude->setCheckable(true);
  btnAll = new QPushButton("All", this);
  btnAll->setObjectName(QString("btn%1All").arg(prefix));
  btnClear = new QPushButton("Clear all", this);
  btnClear->setObjectName(QString("btn%1Clear").arg(prefix));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(btnInclude);
  layout->addWidget(btnAll);
  layout->addWidget(btnClear);
  // The button has already toggled when clicked arrives, so down is the new state. The setChecked
  // call in updateButtons does not emit clicked, so it cannot come back here.
  connect(btnInclude, &QPushButton::clicked, this, [this](bool down) {
    TLookNode* node = tree_->currentNode();
    if (!node || !node->isItem()) return;
    node->icon = down ? tree_->catalogue().includedIcon() : tree_->catalogue().excludedIcon();
    tree_->refreshRows();
    updateButtons();
  });
  connect(btnAll, &QPushButton::clicked, this, [this] { setAll(true); });
  connect(btnClear, &QPushButton::clicked, this, [this] { setAll(false); });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
  updateButtons();
}

void TRandomPanel::updateButtons() {
  const TLookNode* node = tree_->currentNode();
  const bool item = node && node->isItem();
  // With no current node, or one that is not an item, all three are disabled, even the two that
  // act on the whole catalogue.
  for (QPushButton* button : {btnInclude, btnAll, btnClear}) button->setEnabled(item);
  const bool included = item && node->icon == tree_->catalogue().includedIcon();
  btnInclude->setChecked(included);
  btnInclude->setText(included ? "Unselect" : "Select");
}

// Any answer but Yes leaves the marks alone, and changedAll is then not called.
void TRandomPanel::setAll(bool include) {
  const QString question = include ? "Select all?" : "Clear all?";
  if (QMessageBox::information(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  tree_->catalogue().includeAll(include);
  tree_->refreshRows();
  updateButtons();
  changedAll();
}
