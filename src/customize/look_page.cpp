/*
 * Builds the common part of a page on which the player picks a look from a tree. A change of the
 * current row goes through selectionChanged to showSample, where the derived page shows its
 * picture. The rows hold addresses of catalogue nodes, so a change that adds or removes nodes goes
 * through the tree's rebuild, while inclusion flags are set in place and the rows only refreshed.
 */
#include "customize/look_page.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include "core/ascii_case.h"
#include "core/file_utils.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "customize/customize_dialog.h"
#include "engine/board/card_metrics.h"

// The width takes three cards, two gaps of 2 and two margins of 5; the height takes two cards, one
// gap and the margins. Cards of 71 by 96 would give 227 by 204.
QSize fnLookSampleSize() {
  // Six cards of the largest size, two rows of three, 5 pixels from the edges.
  int width = 71, height = 96;
  fnCardSizeOfLetter('X', width, height);
  return {3 * width + 4 + 10, 2 * height + 2 + 10};
}

std::string fnCustomizeProgramFolder() {
  return QFileInfo(fnResourceLibrary().path()).absolutePath().toLatin1().toStdString() + "/";
}

TLookPage::TLookPage(TCustomizeState& state, TLookKind kind, const char* prefix, QWidget* parent)
    : TCustomizePage(state, parent), catalogue_(kind) {
  tree = new TLookTree(catalogue_, this);
  tree->setObjectName(QString("trv%1").arg(prefix));
  lblName = new QLabel(this);
  lblName->setObjectName(QString("lbl%1Name").arg(prefix));
  imgSample = new QLabel(this);
  imgSample->setObjectName(QString("img%1Sample").arg(prefix));
  imgSample->setAlignment(Qt::AlignCenter);
  imgSample->setFrameShape(QFrame::StyledPanel);
  // The frame takes its room from the label, so its width is added on both sides; without it the
  // sample would be cut at the edges.
  const int frame = 2 * imgSample->frameWidth();
  imgSample->setFixedSize(fnLookSampleSize() + QSize(frame, frame));
  btnPreview = new QPushButton("Pre&view", this);
  btnPreview->setObjectName(QString("btnPreview%1").arg(prefix));
  chkRandom = new QCheckBox(this);
  pnlRandom = new TRandomPanel(tree, prefix, this);
  pnlRandom->hide();

  auto* left = new QVBoxLayout;
  left->addWidget(tree, 1);
  left->addWidget(pnlRandom);
  left->addWidget(chkRandom);
  sideLayout = new QVBoxLayout;
  sideLayout->addWidget(lblName);
  sideLayout->addWidget(imgSample);
  auto* layout = new QGridLayout(this);
  layout->addLayout(left, 0, 0);
  layout->addLayout(sideLayout, 0, 1);
  layout->setColumnStretch(0, 1);

  connect(tree, &QTreeWidget::currentItemChanged, this, [this] { selectionChanged(); });
  tree->installEventFilter(this);
  connect(chkRandom, &QCheckBox::toggled, pnlRandom, &QWidget::setVisible);
  // The preview is the dialog's own Apply; in any other window the cast gives null and the click
  // does nothing.
  connect(btnPreview, &QPushButton::clicked, this, [this] {
    if (auto* dialog = dynamic_cast<TfrmCustomize*>(window())) dialog->btnApplyClick();
  });
  // The parent is looked up at the time of the call, so the pages are found even if a container
  // has adopted them since construction. This page is redrawn along with its siblings.
  pnlRandom->changedAll = [this] {
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (auto* page = dynamic_cast<TLookPage*>(sibling)) page->showSample();
  };
}

bool TLookPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    deleteSelected();
    // Returning true keeps the key from the tree's own handling.
    return true;
  }
  return TCustomizePage::eventFilter(watched, event);
}

void TLookPage::mergeAddOnIndex(const char* file) {
  const std::string folder = fnCustomizeProgramFolder() + kAddOnFolder + "/";
  if (!fnDirExists(folder)) return;
  std::string bytes;
  if (!fnReadFileBytes(folder + file, bytes)) return;
  // The file's bytes are captured by reference, which holds because rebuild runs the change before
  // it returns.
  tree->rebuild([&](TLookCatalogue& catalogue) { catalogue.mergeAddOnIndex(TIniDocument(bytes)); });
}

void TLookPage::addTreeMenu(const char* addCaption, const char* deleteCaption, const std::function<void()>& add) {
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree, &QWidget::customContextMenuRequested, this, [this, addCaption, deleteCaption, add](const QPoint& at) {
    QMenu menu(this);
    menu.addAction(addCaption, this, add);
    menu.addAction(deleteCaption, this, [this] { deleteSelected(); });
    menu.exec(tree->viewport()->mapToGlobal(at));
  });
}

void TLookPage::deleteCustomizedFile(const char* question, const std::string& folder, const char* extension) {
  const TLookNode* node = tree->currentNode();
  if (!node || node->number != kCustomizedItem) return;
  if (QMessageBox::warning(this, "Customize", question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
  if (fnIsSafeNamePart(node->text)) fnDelFile(folder + node->text + extension);
  // The reload may replace the nodes, so node must not be used after this line.
  loadCustomizedItems();
  tree->selectWhere([](const TLookNode& each) { return each.number == kCustomizedItem; });
}

void TLookPage::selectSavedItem(const std::string& name) {
  // Reading again comes first so that a newly saved file already has a row to select; with an
  // empty name the selection stays as the reload left it.
  loadCustomizedItems();
  if (name.empty()) return;
  const std::string wanted = fnAsciiLowerStr(name);
  tree->selectWhere([&](const TLookNode& each) { return fnAsciiLowerStr(each.text) == wanted; });
}

QImage TLookPage::sampleOnBackground() const {
  QImage sample(fnLookSampleSize(), QImage::Format_RGB32);
  if (state().backgroundSample.isNull()) sample.fill(qRgb(0, 128, 0));
  else QPainter(&sample).drawImage(0, 0, state().backgroundSample);
  return sample;
}

TIniValues TLookPage::randomList() const {
  // The size letter is empty here, so a page whose items carry a card size has to override this.
  return catalogue_.randomList([](const TLookNode&, const std::string&) { return std::string(); });
}

void TLookPage::loadRandomList(const TIniValues& values) {
  catalogue_.applyRandomList(values);  // flags only: the rows stay
  tree->refreshRows();
  pnlRandom->updateButtons();
}
