/*
 * Shows the faces of CardBitmaps as a grid, opens the face editor for a clicked one and stores the
 * set as one picture. prepare builds two images: m_Grid, which the player sees, and m_SetImage,
 * which is saved. After a saved edit both are built anew from CardBitmaps, the shared source of
 * the faces. btnNextClick stores under the known name when a set is modified; otherwise it first
 * asks for one through the save dialog, which refuses empty, unsuitable and taken names.
 */
#include "customize/card_set_editor.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/platform/wizard_parts.h"
#include "customize/card_set_image.h"
#include "customize/card_single_editor.h"
#include "customize/custom_pictures.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/corners.h"

namespace {
constexpr QRgb kHighlightColour = 0xff0000ff;
constexpr int kHighlightPen = 3;
constexpr int kNameLength = 50;

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }
}  // namespace

// Only the size of cardRect is kept, moved to the origin, because m_CardRect also serves as the
// source rectangle inside each face. The images are not made here but in prepare.
TfrmCustomizeCardSet::TfrmCustomizeCardSet(QWidget* owner, const QRect& cardRect, bool modifyMode,
                                           const std::string& setName)
    : C_TAdvancedForm(owner),
      m_CardRect(0, 0, cardRect.width(), cardRect.height()),
      m_bModifyMode(modifyMode),
      m_SetName(setName) {
  setObjectName("frmCustomizeCardSet");
  setWindowTitle("Create a new Card Set");
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  imgCardsBackground = new QLabel;
  imgCardsBackground->setObjectName("imgCardsBackground");
  // Without tracking, move events arrive only while a button is held, and the highlight would not
  // follow the mouse.
  imgCardsBackground->setMouseTracking(true);
  imgCardsBackground->installEventFilter(this);
  ScrollBox1->setWidget(imgCardsBackground);
  const TWizardButtons buttons = fnMakeWizardButtons(this);
  btnBack = buttons.back;
  btnNext = buttons.next;
  btnCancel = buttons.cancel;
  buttons.row->insertWidget(0, new QLabel("To edit a Card, click on it.", this));
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(ScrollBox1, 1);
  whole->addLayout(buttons.row);
  // Wide and high enough for the whole grid of faces, as far as the screen allows.
  const TPixelSize grid = fnGridPictureSize(m_CardRect.width(), m_CardRect.height());
  const QMargins margins = whole->contentsMargins();
  // The grid's picture is as large as the screen, so both scroll bars stay.
  const int frame = 2 * ScrollBox1->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  QSize wanted(
      grid.width + frame + margins.left() + margins.right(),
      grid.height + frame + margins.top() + margins.bottom() + whole->spacing() + btnNext->sizeHint().height());
  if (const QScreen* display = QGuiApplication::primaryScreen()) {
    const QRect frameSpace = display->availableGeometry();
    // Leaves 20 pixels of the width and 60 of the height free: 1920 by 1040 available allows at
    // most 1900 by 980.
    wanted = wanted.boundedTo(frameSpace.size() - QSize(20, 60));
  }
  resize(wanted);

  runFaceEditor = [](TfrmCustomizeCardSingle& editor) { editor.exec(); };
  askName = [this](std::string& name) {
    TfrmCustomizeCardSetSave dialog(this);
    if (dialog.exec() != QDialog::Accepted) return false;
    name = dialog.name();
    return true;
  };
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnBack, &QPushButton::clicked, this, [this] {
    // Back and Cancel both reject the dialog; only these flags tell the caller which one it was.
    m_bBackPressed = true;
    reject();
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    m_bCancelled = true;
    reject();
  });
}

// Finds the letter whose card size equals m_CardRect in both directions; a size that fits none
// counts as 'B'.
char TfrmCustomizeCardSet::sizeLetter() const {
  for (const char letter : kEditorSizeLetters) {
    int width = 0, height = 0;
    fnCardSizeOfLetter(letter, width, height);
    if (width == m_CardRect.width() && height == m_CardRect.height()) return letter;
  }
  return 'B';
}

void TfrmCustomizeCardSet::prepare() {
  // Runs once, whether the form is shown first or StoreCardSetFile is called first; showing it
  // again keeps the images.
  if (m_bPrepared) return;
  m_bPrepared = true;
  const TPixelSize grid = fnGridPictureSize(m_CardRect.width(), m_CardRect.height());
  QSize screen(0, 0);
  if (const QScreen* display = QGuiApplication::primaryScreen()) screen = display->size();
  // At least as large as the screen, so white also surrounds the faces in a big window: a 1000 by
  // 500 grid on a 1920 by 1080 screen gets a 1920 by 1080 picture.
  m_Grid = QImage(std::max(grid.width, screen.width()), std::max(grid.height, screen.height()), QImage::Format_RGB32);
  m_Grid.fill(Qt::white);
  SaveCardSetImage();
  DrawCardGrid();
}

void TfrmCustomizeCardSet::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  prepare();
  // The set already has a name, so Next finishes at once and btnNextClick does not ask.
  if (m_bModifyMode) {
    btnCancel->hide();
    btnNext->setText("Finish");
    setWindowTitle(q("Modify Customized Card Set: " + m_SetName));
  }
}

void TfrmCustomizeCardSet::showGrid() {
  imgCardsBackground->setPixmap(QPixmap::fromImage(m_Grid));
  // The scroll area does not resize its widget by default, so the label must take the picture's
  // size here.
  imgCardsBackground->resize(m_Grid.size());
}

void TfrmCustomizeCardSet::DrawCardGrid() {
  QPainter painter(&m_Grid);
  for (int index = 0; index < kFacesInSet; ++index) {
    const TGridPoint at = fnGridCellOrigin(index, m_CardRect.width(), m_CardRect.height());
    const QRect cell(at.x, at.y, m_CardRect.width(), m_CardRect.height());
    // A copy, so that whatever the corner step does to the face stays out of CardBitmaps. That
    // step comes before drawImage, which puts the face on the grid as it then is.
    QImage face = CardBitmaps[static_cast<size_t>(index)].copy(m_CardRect);
    fnCopyCardCorners(m_Grid, cell, face, m_CardRect);
    painter.drawImage(cell.topLeft(), face);
  }
  // Ends painting on m_Grid before showGrid turns it into a pixmap.
  painter.end();
  showGrid();
}

TGridHit TfrmCustomizeCardSet::CardAtPoint(int x, int y) const {
  return fnCardAtPoint(x, y, m_CardRect.width(), m_CardRect.height());
}

// Moves the frame by painting the old one over in white, then drawing the new one. This restores
// the grid because the frame lies outside the face, on the white ground.
void TfrmCustomizeCardSet::highlight(const TGridHit& hit) {
  QPainter painter(&m_Grid);
  const int outside = kHighlightPen;
  if (!m_Highlight.isNull()) {
    painter.setPen(QPen(Qt::white, kHighlightPen));
    painter.drawRect(m_Highlight);
  }
  // A face 71 wide at left 100 gives x 97 and width 76. drawRect puts the right line at 97 + 76 =
  // 173, so both lines are centred 3 pixels from the face's outer columns, 100 and 170.
  m_Highlight = QRect(hit.left - outside, hit.top - outside, m_CardRect.width() + 2 * outside - 1,
                      m_CardRect.height() + 2 * outside - 1);
  painter.setPen(QPen(QColor::fromRgb(kHighlightColour), kHighlightPen));
  painter.drawRect(m_Highlight);
  painter.end();
  showGrid();
}

bool TfrmCustomizeCardSet::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgCardsBackground) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const TGridHit hit = CardAtPoint(at.x(), at.y());
      // Between the faces nothing is hit, and the last highlight stays.
      if (hit.card > 0) highlight(hit);
    } else if (event->type() == QEvent::MouseButtonPress) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const TGridHit hit = CardAtPoint(at.x(), at.y());
      if (hit.card > 0) EditCard(hit.card);
      // A press on the grid ends here even when it hits no face; moves still go on to the base
      // class.
      return true;
    }
  }
  return C_TAdvancedForm::eventFilter(watched, event);
}

TFaceMargins TfrmCustomizeCardSet::CardMargins(int number) const { return fnCardMargins(sizeLetter(), number); }

void TfrmCustomizeCardSet::EditCard(int number) {
  // Card numbers start at 1, CardBitmaps at 0: card 1 is index 0. Other numbers are ignored.
  if (number < 1 || number > kFacesInSet) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const char letter = sizeLetter();
  TfrmCustomizeCardSingle editor(this);
  editor.SelectSize(letter);
  editor.setFaceMode(number - 1, CardBitmaps[static_cast<size_t>(number - 1)].copy(m_CardRect));
  // A new picture fills only the inside of the face: the rest of it stays.
  editor.SetBorderFrame(letter);
  const TFaceMargins margins = CardMargins(number);
  // The last two values are whole halves plus one: a 71 by 96 card gives 36 and 49.
  editor.setMargins(margins.width, margins.height, m_CardRect.width() / 2 + 1, m_CardRect.height() / 2 + 1);
  // Must happen before the editor runs, or the wait cursor would stay for the whole modal loop.
  QApplication::restoreOverrideCursor();
  runFaceEditor(editor);
  // Both rebuilds read CardBitmaps, so they rely on the editor having put the new face there.
  if (editor.m_bSaved) {
    SaveCardSetImage();
    DrawCardGrid();
  }
}

// Builds the picture in memory only; StoreCardSetFile writes it to disk.
void TfrmCustomizeCardSet::SaveCardSetImage() {
  QImage faces[kFacesInSet];
  for (int index = 0; index < kFacesInSet; ++index) faces[index] = CardBitmaps[static_cast<size_t>(index)];
  m_SetImage = fnBuildCardSetImage(faces, m_CardRect.width(), m_CardRect.height());
}

bool TfrmCustomizeCardSet::StoreCardSetFile(const std::string& name) {
  // Makes m_SetImage when the form was never shown; otherwise it does nothing.
  prepare();
  const std::string target = fnCustomCardSetPath(name);
  std::string reason;
  if (fnSavePictureFile(m_SetImage, target, reason)) return true;
  fnShowInfoMsg("The Card Set could not be saved as: " + target + "\r" + reason);
  return false;
}

void TfrmCustomizeCardSet::btnNextClick() {
  if (m_bModifyMode) {
    // After a failed store the form stays open and m_bSaved false, so the player can try again.
    if (!StoreCardSetFile(m_SetName)) return;
    m_bSaved = true;
    accept();
    return;
  }
  std::string name;
  if (!askName(name)) return;
  if (!StoreCardSetFile(name)) return;
  // Taken over only once the file is stored, so setName() never returns a new name whose store
  // failed.
  m_SetName = name;
  m_bSaved = true;
  accept();
}

TfrmCustomizeCardSetSave::TfrmCustomizeCardSetSave(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmCustomizeCardSetSave");
  setWindowTitle("Customized Card Sets");
  auto* title = new QLabel("Save the Card Set", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  edtName = new QLineEdit("My Card Set 1", this);
  edtName->setObjectName("edtName");
  edtName->setMaxLength(kNameLength);
  auto* prompt = new QLabel("E&nter a name for the new Card Set:", this);
  prompt->setBuddy(edtName);
  btnBack = new QPushButton("< &Back", this);
  btnBack->setObjectName("btnBack");
  btnFinish = new QPushButton("Finish", this);
  btnFinish->setObjectName("btnFinish");
  btnFinish->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnFinish);
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(title);
  whole->addSpacing(10);
  whole->addWidget(prompt);
  whole->addWidget(edtName);
  whole->addWidget(new QLabel("This Card Set will be added to the folder 'Customized' Card Sets.", this));
  whole->addStretch();
  whole->addLayout(buttons);
  resize(420, 200);
  connect(btnFinish, &QPushButton::clicked, this, [this] { btnFinishClick(); });
  connect(btnBack, &QPushButton::clicked, this, &QDialog::reject);
}

// A character beyond Latin-1 turns into "?" here, so btnFinishClick checks the typed text itself
// first.
std::string TfrmCustomizeCardSetSave::name() const { return edtName->text().toLatin1().toStdString(); }

void TfrmCustomizeCardSetSave::btnFinishClick() {
  const QString typed = edtName->text();
  std::string refusal;
  // The first refusal wins, and the path is built only for a name that passed the earlier tests.
  if (typed.isEmpty()) refusal = "Please fill in the field \"Card Set name\"";
  else if (const std::string problem = fnCustomNameProblem(typed, "Card Set"); !problem.empty()) refusal = problem;
  else if (QFileInfo::exists(q(fnCustomCardSetPath(name())))) refusal = "Name already in use. Please change it.";
  if (!refusal.empty()) {
    fnShowInfoMsg(refusal);
    // The dialog stays open with the typed name, ready to be changed.
    edtName->setFocus();
    return;
  }
  accept();
}
