/*
 * Leads the player through a stack of pages to a new or an existing card set and then runs the
 * card-set editor in the wizard's place. Samples are made by writing look preferences and calling
 * fnLoadCardSet, after which drawCard and the editor use the shared CardBitmaps, CardWidth and
 * CardHeight. The constructor therefore keeps the old preferences and the destructor writes them
 * back, whether the set was saved or not. btnNextClick picks the path by page and radio button,
 * and the result leaves only through m_SetName, which fnRunCardSetWizard returns.
 */
#include "customize/card_set_wizard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ascii_case.h"
#include "core/cfg_register.h"
#include "core/messages.h"
#include "core/platform/gradient.h"
#include "core/platform/wizard_parts.h"
#include "core/resource_names.h"
#include "customize/card_set_editor.h"
#include "customize/custom_pictures.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/corners.h"
#include "render/look_names.h"

namespace {

// Kept in each tree row's Qt::UserRole to tell the folder row from the rows of sets;
// trvCardsChange and runModifySet act on kCustomSetNode only.
constexpr int kFolderNode = -100;
constexpr int kCustomSetNode = -102;
constexpr QSize kSampleSize(260, 300);
constexpr int kCardGap = 2;
// Two rows of three of the largest cards, 5 pixels from the edges.
constexpr QSize kSetSampleSize(5 + 3 * 102 + 2 * kCardGap + 5, 5 + 2 * 138 + kCardGap + 5);

// Latin-1 both here and in the toLatin1 calls that read a row's text back, so a set name returns
// with the same bytes.
QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// Draws a face on the sample with its corners showing what lies beneath.
void drawCard(QImage& canvas, int index, QPoint at) {
  const QImage& face = CardBitmaps[static_cast<size_t>(index)];
  // A face that is not loaded leaves the background showing at its place.
  if (face.isNull()) return;
  // A copy, because the corners are written into it next and the shared face must keep its own.
  QImage card = face.copy(0, 0, CardWidth, CardHeight);
  fnCopyCardCorners(canvas, QRect(at, card.size()), card, card.rect());
  QPainter(&canvas).drawImage(at, card);
}

}  // namespace

TfrmCustomizeCardSetAdd1::TfrmCustomizeCardSetAdd1(QWidget* owner, const QImage& background,
                                                   const std::string& preselected)
    : C_TAdvancedForm(owner), m_Background(background), m_Preselected(preselected) {
  setObjectName("frmCustomizeCardSetAdd1");
  // The values go in by position and all are strings, so their order must follow the fields of
  // TSavedLook; the compiler would not notice two of them swapped.
  m_Saved = {fnReadCfgField(m_CustomizedCardSet),
             fnReadCfgField(m_AdditionalCardSet),
             fnReadCfgField(m_CardSet),
             fnReadCfgField(m_CardSize),
             fnReadLookPreference("Customized_Cards_Set"),
             fnReadLookPreference("Additional_Cards_Set")};
  runEditor = [](TfrmCustomizeCardSet& editor) { editor.exec(); };
  buildWindow();
  // Needs the page stack and btnBack, so it comes after buildWindow.
  setPage(pgIntro);
}

// Runs however the wizard ends. The preferences go back first and the faces are loaded after them,
// so that the reload sees the old look; a wizard that was not shown and had no size clicked skips
// the reload.
TfrmCustomizeCardSetAdd1::~TfrmCustomizeCardSetAdd1() {
  fnWriteCfgField(m_CustomizedCardSet, m_Saved.customizedCardSet);
  fnWriteCfgField(m_AdditionalCardSet, m_Saved.additionalCardSet);
  fnWriteCfgField(m_CardSet, m_Saved.cardSet);
  fnWriteCfgField(m_CardSize, m_Saved.cardSize);
  fnWriteLookPreference("Customized_Cards_Set", m_Saved.customizedKey);
  fnWriteLookPreference("Additional_Cards_Set", m_Saved.additionalKey);
  // The table's faces and metrics follow the look they had before.
  if (m_bShown) fnLoadCardSet();
}

void TfrmCustomizeCardSetAdd1::buildWindow() {
  setWindowTitle("Customized Card Sets");
  imgPanelLeft = new QLabel(this);
  imgPanelLeft->setObjectName("imgPanelLeft");
  QImage panel(150, 330, QImage::Format_RGB32);
  {
    // The inner block ends the painter before the panel is turned into a pixmap.
    QPainter painter(&panel);
    fnFillGradientV(painter, panel.rect(), QColor(140, 170, 230), QColor(0, 51, 153));
  }
  imgPanelLeft->setPixmap(QPixmap::fromImage(panel));

  // The pages must be added in the order of TPage, because setPage and page use the enum value as
  // the index in the stack: pgIntro 0, pgDefault 1, pgAddDefault 2, pgModify 3.
  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName("Notebook1");

  auto* intro = new QWidget;
  auto* introLayout = new QVBoxLayout(intro);
  introLayout->addWidget(fnMakeWizardText("Welcome to the Create new Card Sets Wizard", intro, true));
  introLayout->addWidget(
      fnMakeWizardText("This Wizard allows you to create an unlimited number of new Card Sets.", intro));
  introLayout->addWidget(fnMakeWizardText("With this Wizard you can:", intro));
  for (const char* line : {"Create a new Card Set or modify an existing one", "Specify the Card Set size",
                           "Insert in the Card faces your personalized bitmaps"})
    introLayout->addWidget(fnMakeWizardText(QString::fromUtf8("\u2022 ") + line, intro));
  introLayout->addStretch();
  introLayout->addWidget(fnMakeWizardText("To continue, click Next.", intro));
  Notebook1->addWidget(intro);

  auto* choice = new QWidget;
  auto* choiceLayout = new QVBoxLayout(choice);
  choiceLayout->addWidget(fnMakeWizardText("New Card Set or modify", choice, true));
  choiceLayout->addWidget(fnMakeWizardText("Do you want to create a new Card Set or modify an existing one?", choice));
  chkNew = new QRadioButton("New Card Set", choice);
  chkNew->setObjectName("chkNew");
  chkNew->setChecked(true);
  chkModify = new QRadioButton("Modify a customized Card Set", choice);
  chkModify->setObjectName("chkModify");
  choiceLayout->addWidget(chkNew);
  choiceLayout->addWidget(chkModify);
  choiceLayout->addStretch();
  Notebook1->addWidget(choice);

  auto* sizes = new QWidget;
  auto* sizesLayout = new QHBoxLayout(sizes);
  auto* sizeColumn = new QVBoxLayout;
  sizeColumn->addWidget(fnMakeWizardText("Card Size", sizes, true));
  sizeColumn->addWidget(fnMakeWizardText("Select the Card Size:", sizes));
  auto* sizeGroup = new QButtonGroup(sizes);
  auto sizeButton = [&](QRadioButton*& button, const char* name, const char* caption) {
    button = new QRadioButton(caption, sizes);
    button->setObjectName(name);
    sizeGroup->addButton(button);
    sizeColumn->addWidget(button);
    // The clicked signal is not sent by setChecked, so ticking rbSNormal below neither writes
    // preferences nor loads faces while the window is being built; showEvent asks for the first
    // sample.
    connect(button, &QRadioButton::clicked, this, [this] { chkSizeClick(); });
  };
  sizeButton(rbSExtraLarge, "rbSExtraLarge", "Extra Large");
  sizeButton(rbSLarge, "rbSLarge", "Large");
  sizeButton(rbSNormal, "rbSNormal", "Normal");
  sizeButton(rbSMedium, "rbSMedium", "Medium");
  sizeButton(rbSSmall, "rbSSmall", "Small");
  rbSNormal->setChecked(true);
  sizeColumn->addStretch();
  sizesLayout->addLayout(sizeColumn);
  auto* sampleColumn = new QVBoxLayout;
  sampleColumn->addWidget(fnMakeWizardText("Sample:", sizes));
  imgCardBackground = new QLabel(sizes);
  imgCardBackground->setObjectName("imgCardBackground");
  imgCardBackground->setFixedSize(kSampleSize);
  sampleColumn->addWidget(imgCardBackground);
  sampleColumn->addStretch();
  sizesLayout->addLayout(sampleColumn);
  Notebook1->addWidget(sizes);

  auto* modify = new QWidget;
  auto* modifyLayout = new QVBoxLayout(modify);
  modifyLayout->addWidget(fnMakeWizardText("Select the Card Set to Modify", modify, true));
  modifyLayout->addWidget(
      fnMakeWizardText("Select the Customized Card Set you want to modify, then click Next:", modify));
  auto* modifyRow = new QHBoxLayout;
  trvCards = new QTreeWidget(modify);
  trvCards->setObjectName("trvCards");
  trvCards->setHeaderHidden(true);
  imgCardsBackground = new QLabel(modify);
  imgCardsBackground->setObjectName("imgCardsBackground");
  imgCardsBackground->setFixedSize(kSetSampleSize);
  modifyRow->addWidget(trvCards);
  modifyRow->addWidget(imgCardsBackground);
  modifyLayout->addLayout(modifyRow);
  Notebook1->addWidget(modify);
  // This also reports a change to no item or to the folder row, which trvCardsChange passes over.
  connect(trvCards, &QTreeWidget::currentItemChanged, this, [this] { trvCardsChange(); });

  const TWizardButtons buttons = fnMakeWizardButtons(this);
  btnBack = buttons.back;
  btnNext = buttons.next;
  btnNext->setDefault(true);
  btnCancel = buttons.cancel;
  connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(imgPanelLeft);
  top->addWidget(Notebook1, 1);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(top, 1);
  whole->addLayout(buttons.row);
}

// Only the first show sets up the size sample. runHidden shows the wizard again after Back, and
// running chkSizeClick then would replace the look of the set being modified with a standard one.
void TfrmCustomizeCardSetAdd1::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  if (m_bShown) return;
  m_bShown = true;
  chkSizeClick();
}

int TfrmCustomizeCardSetAdd1::page() const { return Notebook1->currentIndex(); }

void TfrmCustomizeCardSetAdd1::setPage(int page) {
  Notebook1->setCurrentIndex(page);
  btnBack->setVisible(page != pgIntro);
}

// The background is stretched to the whole canvas; without one the canvas stays white.
QImage TfrmCustomizeCardSetAdd1::sampleCanvas(QSize size) const {
  QImage canvas(size, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  if (!m_Background.isNull()) QPainter(&canvas).drawImage(QRect(QPoint(0, 0), size), m_Background);
  return canvas;
}

// Makes the chosen size the current look: writes the preferences, loads the faces they name and
// draws the sample. The same loaded faces and card size are what runNewSet hands to the editor.
void TfrmCustomizeCardSetAdd1::chkSizeClick() {
  // Set here as well as in showEvent, so a size chosen before the window is shown is not
  // overwritten at the first show, and the destructor knows that faces must be loaded again.
  m_bShown = true;
  // Both flags are cleared first, so a set picked on the modify page no longer counts; Extra Large
  // alone turns the additional set on again.
  fnWriteCfgField(m_CustomizedCardSet, "N");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  std::string letter = "B";
  if (rbSExtraLarge->isChecked()) {
    fnWriteCfgField(m_AdditionalCardSet, "Y");
    fnWriteCfgField(m_CardSet, "003");
    fnWriteLookPreference("Additional_Cards_Set", kExtraLargeStandardSetKey);
    letter = "X";
  } else if (rbSLarge->isChecked()) {
    fnWriteCfgField(m_CardSet, "001");
    letter = "S";
  } else if (rbSMedium->isChecked()) {
    fnWriteCfgField(m_CardSet, "003");
    letter = "M";
  } else if (rbSSmall->isChecked()) {
    fnWriteCfgField(m_CardSet, "003");
    letter = "N";
  } else {
    fnWriteCfgField(m_CardSet, "001");
  }
  fnWriteCfgField(m_CardSize, letter);
  // Must come between the preferences and the sample, since drawCard takes the faces and their
  // size from what is loaded.
  fnLoadCardSet();
  drawSizeSample();
}

void TfrmCustomizeCardSetAdd1::drawSizeSample() {
  QImage canvas = sampleCanvas(imgCardBackground->size());
  // Face 0 in the middle: a 71x96 card on the 260x300 sample lands at (94, 102).
  drawCard(canvas, 0, QPoint((canvas.width() - CardWidth) / 2, (canvas.height() - CardHeight) / 2));
  imgCardBackground->setPixmap(QPixmap::fromImage(canvas));
}

// Fills the tree and selects the preselected set, or the first one if that is not found. Returns
// false when there is no set at all, with the wait cursor already taken off so the caller can show
// its message.
bool TfrmCustomizeCardSetAdd1::buildSetList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  trvCards->clear();
  auto* folder = new QTreeWidgetItem(trvCards, {"Customized"});
  folder->setData(0, Qt::UserRole, kFolderNode);
  QTreeWidgetItem* first = nullptr;
  QTreeWidgetItem* preselected = nullptr;
  for (const std::string& name : fnCustomCardSetNames()) {
    auto* item = new QTreeWidgetItem(folder, {q(name)});
    item->setData(0, Qt::UserRole, kCustomSetNode);
    if (!first) first = item;
    // Names are compared without regard to ASCII case; an empty preselection matches nothing.
    if (!m_Preselected.empty() && fnAsciiLowerStr(name) == fnAsciiLowerStr(m_Preselected)) preselected = item;
  }
  QTreeWidgetItem* chosen = preselected ? preselected : first;
  trvCards->expandAll();
  m_bListBuilt = true;
  QApplication::restoreOverrideCursor();
  if (!chosen) return false;
  // Changing the current item sends currentItemChanged, so the set's faces are loaded by
  // trvCardsChange during this call.
  trvCards->setCurrentItem(chosen);
  return true;
}

void TfrmCustomizeCardSetAdd1::trvCardsChange() {
  const QTreeWidgetItem* item = trvCards->currentItem();
  // The folder row has no faces of its own; the look and the sample stay as they were.
  if (!item || item->data(0, Qt::UserRole).toInt() != kCustomSetNode) return;
  fnWriteCfgField(m_CustomizedCardSet, "Y");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  fnWriteLookPreference("Customized_Cards_Set", item->text(0).toLatin1().toStdString());
  fnLoadCardSet();
  DrawSetSample();
}

// Shows faces 7 to 12, the Eight to the King of hearts, in two rows of three. The largest cards
// start 5 pixels from the corner, the sizes M and N are centred both ways, and the rest are
// centred across only.
void TfrmCustomizeCardSetAdd1::DrawSetSample() {
  QImage canvas = sampleCanvas(imgCardsBackground->size());
  const std::string size = fnReadCfgField(m_CardSize);
  const char letter = size.empty() ? 'B' : size[0];
  int left = 5, top = 5;
  if (letter == 'N' || letter == 'M') {
    left = (canvas.width() - 3 * CardWidth - 4) / 2;
    top = (canvas.height() - 2 * CardHeight - 2) / 2;
  } else if (letter != 'S' && letter != 'X') {
    // The 4 is the two gaps between three cards: cards 71 wide on the 320 pixel sample start at
    // (320 - 213 - 4) / 2 = 51.
    left = (canvas.width() - 3 * CardWidth - 4) / 2;
  }
  for (int k = 0; k < 6; ++k)
    drawCard(canvas, 7 + k, QPoint(left + (k % 3) * (CardWidth + kCardGap), top + (k / 3) * (CardHeight + kCardGap)));
  imgCardsBackground->setPixmap(QPixmap::fromImage(canvas));
}

// From pgDefault the path splits: Modify goes to the list and then to runModifySet, New goes to
// the sizes and then to runNewSet. The branches are tried in order, so the plain pgDefault test
// further down is reached only for a new set.
void TfrmCustomizeCardSetAdd1::btnNextClick() {
  btnBack->show();
  const int current = page();
  if (current == pgDefault && chkModify->isChecked()) {
    // An empty list has no current item, so the sets are looked up again at the next try; a list
    // with a selection is kept.
    if (!m_bListBuilt || !trvCards->currentItem()) {
      if (!buildSetList()) {
        fnShowInfoMsg("There aren't Customized Card Set to modify.");
        return;
      }
    }
    setPage(pgModify);
    // Called directly because a list built earlier sends no change signal, while a size clicked in
    // between may have loaded other faces.
    trvCardsChange();
  } else if (current == pgModify && chkModify->isChecked()) {
    runModifySet();
  } else if (current == pgDefault) {
    setPage(pgAddDefault);
  } else if (current == pgAddDefault) {
    runNewSet();
  } else if (current < pgModify) {
    setPage(current + 1);
  }
}

void TfrmCustomizeCardSetAdd1::runModifySet() {
  const QTreeWidgetItem* item = trvCards->currentItem();
  if (!item || item->data(0, Qt::UserRole).toInt() != kCustomSetNode) {
    fnShowInfoMsg("Please select a Customized Card Set to modify.");
    return;
  }
  const std::string name = item->text(0).toLatin1().toStdString();
  fnWriteCfgField(m_CustomizedCardSet, "Y");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  fnWriteLookPreference("Customized_Cards_Set", name);
  // The editor takes its card rectangle from CardWidth and CardHeight, so the set must be loaded
  // before the editor is made.
  fnLoadCardSet();
  TfrmCustomizeCardSet editor(this, QRect(0, 0, CardWidth, CardHeight), true, name);
  editor.prepare();
  runHidden(editor);
  if (editor.m_bSaved) {
    m_SetName = editor.setName();
    accept();
  } else if (editor.m_bBackPressed) {
    // Going through pgDefault and Next again ends on the list page and loads the selected set
    // afresh, since trvCardsChange runs on the way.
    setPage(pgDefault);
    btnNextClick();
  } else {
    reject();
  }
}

void TfrmCustomizeCardSetAdd1::runNewSet() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmCustomizeCardSet editor(this, QRect(0, 0, CardWidth, CardHeight));
  editor.prepare();
  // Taken off before the editor runs, or the wait cursor would stay for as long as the player
  // works in it.
  QApplication::restoreOverrideCursor();
  runHidden(editor);
  if (editor.m_bSaved) {
    m_SetName = editor.setName();
    accept();
  } else if (!editor.m_bBackPressed) {
    reject();
  }
}

void TfrmCustomizeCardSetAdd1::runHidden(TfrmCustomizeCardSet& editor) {
  // The editor of a small size would leave the wizard's buttons showing
  // around it. QDialog's own hide would end the wizard's exec() as well.
  const bool shown = isVisible();
  QWidget::setVisible(false);
  runEditor(editor);
  // After a save or a cancel the wizard stays hidden and the caller ends it with accept or reject.
  // A wizard that was not visible before is not shown either.
  if (shown && editor.m_bBackPressed) show();
}

void TfrmCustomizeCardSetAdd1::btnBackClick() {
  const int current = page();
  // The list page follows pgDefault on its own path; one step down from 3 would land on the sizes
  // of a new set.
  if (current == pgModify) setPage(pgDefault);
  else if (current > pgIntro) setPage(current - 1);
}

// Shows the wizard and waits for its finished signal. The name is taken before the wizard is
// destroyed, and by the time the caller has it the destructor has put the old look back.
std::string fnRunCardSetWizard(QWidget* owner, const QImage& background, const std::string& preselected) {
  TfrmCustomizeCardSetAdd1 wizard(owner, background, preselected);
  // A wizard the editor finished ends hidden, and a hidden dialog's exec()
  // would never return: the wizard's end is waited for instead.
  QEventLoop loop;
  QObject::connect(&wizard, &QDialog::finished, &loop, &QEventLoop::quit);
  // exec() would have made the dialog modal by itself; with show() it has to be set beforehand to
  // keep the other windows blocked.
  wizard.setWindowModality(Qt::ApplicationModal);
  wizard.show();
  loop.exec(QEventLoop::DialogExec);
  return wizard.m_SetName;
}
