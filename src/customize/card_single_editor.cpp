/*
 * Cuts a card-sized picture out of a larger one, to be saved as a deck or put in place of a card
 * face. imgSave_ holds the picture as loaded, imgLoaded_ the same picture zoomed or tiled, and
 * imgCard_ the card being made. A load or a paste passes through takeWorkingPicture, while zoom
 * and tile changes go through cboZoomChange, which rebuilds imgLoaded_ from imgSave_. Both end in
 * resetFrame, and refillPreview then copies what lies under the frame at frameAt_ into imgCard_,
 * inside the margins. btnOKClick writes imgCard_ to a deck file or, in face mode, to CardBitmaps.
 */
#include "customize/card_single_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/cfg_file.h"
#include "core/messages.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "customize/custom_pictures.h"
#include "customize/enter_applies.h"
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/picture_reader.h"
#include "render/corners.h"
#include "render/table_background.h"

namespace {

constexpr const char* kPictureFilter =
    "All image files (*.jpg *.jpeg *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg)";
constexpr int kMaxZoom = 400;
constexpr int kEdgeStep = 20;
// What the picture as read and the working picture may each hold: about
// 190 MB apiece. A larger picture is read reduced, a larger zoom is cut down
// to the most that fits and the zoom box shows the zoom used.
constexpr qint64 kMaxWorkingPixels = 48'000'000;

// Widened before the multiplication, so the product of two large sides does not overflow an int.
qint64 pixelsOf(QSize size) { return static_cast<qint64>(size.width()) * size.height(); }

// A picture of that size at percent zoom, each side with the fraction dropped.
QSize zoomed(QSize size, int percent) {
  // Multiplied before dividing, in 64 bits: 71x96 at 50 percent gives 35x48. A side never falls
  // below 1, so a tiny zoom still gives a picture.
  return {std::max(1, static_cast<int>(static_cast<qint64>(percent) * size.width() / 100)),
          std::max(1, static_cast<int>(static_cast<qint64>(percent) * size.height() / 100))};
}

// A pasted picture larger than the working room is taken reduced.
QImage withinRoom(const QImage& picture) {
  if (pixelsOf(picture.size()) <= kMaxWorkingPixels) return fnOpaque(picture);
  // The area shrinks with the square of the scale, hence the root: 12000x8000 is twice the room,
  // the scale is about 0.707 and the result 8485x5656. Dropping the fractions keeps it under the
  // limit.
  const double scale =
      std::sqrt(static_cast<double>(kMaxWorkingPixels) / static_cast<double>(pixelsOf(picture.size())));
  return fnOpaque(picture.scaled(std::max(1, static_cast<int>(picture.width() * scale)),
                                 std::max(1, static_cast<int>(picture.height() * scale)), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation));
}

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

QSize sizeOfItem(int item) {
  int width = 71, height = 96;
  // The clamp also takes -1, the index of a combo box with nothing selected, to the first entry.
  fnCardSizeOfLetter(kEditorSizeLetters[std::clamp(item, 0, 4)], width, height);
  return {width, height};
}

int itemOfLetter(char letter) {
  for (int item = 0; item < 5; ++item)
    if (kEditorSizeLetters[item] == letter) return item;
  // An unknown letter falls back to the first entry of the size box.
  return 0;
}

// A plain card outline: the border a new deck starts with.
QImage drawBorderFrame(QSize size) {
  QImage frame(size, QImage::Format_RGB32);
  frame.fill(Qt::white);
  QPainter painter(&frame);
  painter.setPen(QColor(0, 0, 0));
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the minus 1.
  // The inner one leaves two pixels free on each side: on a card 71 wide it runs from column 2 to
  // column 68.
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  painter.setPen(QColor(0, 0, 128));
  painter.drawRect(2, 2, size.width() - 5, size.height() - 5);
  return frame;
}

}  // namespace

// The working picture, painted where the box shows it: no copy of it is made.
class TPictureView : public QWidget {
 public:
  TPictureView(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // Widget and picture coordinates are the same, so only the part to be repainted is drawn.
    // Where the widget reaches past the picture, the white fill stays.
    painter.drawImage(event->rect().topLeft(), picture_, event->rect());
  }

 private:
  // Refers to the editor's imgLoaded_ itself. A new picture assigned there is seen at the next
  // paint, so the editor only has to ask for an update and a resize.
  const QImage& picture_;
};

// The card-sized frame laid over the working picture.
class TCardFrame : public QWidget {
 public:
  explicit TCardFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::OpenHandCursor);
  }
  // Set by the editor; receives the movement since the last mouse event, not since the press.
  std::function<void(QPoint delta)> dragged;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // Screen coordinates, because the frame moves along with the mouse and positions within it
    // would shift under the drag.
    grab_ = event->globalPosition().toPoint();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_) return;
    const QPoint now = event->globalPosition().toPoint();
    const QPoint delta = now - grab_;
    // Moved on even when the editor stops the frame at an edge, so the frame comes back as soon as
    // the mouse turns round.
    grab_ = now;
    if (dragged && !delta.isNull()) dragged(delta);
  }
  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  bool dragging_ = false;
  QPoint grab_;
};

TfrmCustomizeCardSingle::TfrmCustomizeCardSingle(QWidget* owner) : C_TAdvancedForm(owner) {
  setObjectName("frmCustomizeCardSingle");
  // One border for each entry of the size box, made in advance; SetBorderFrame can replace the one
  // of a size.
  for (int item = 0; item < 5; ++item) borders_[static_cast<size_t>(item)] = drawBorderFrame(sizeOfItem(item));
  // Held as a function so that a caller can supply the file name without opening the dialog.
  choosePictureFile = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, "Open", q(fnFileDialogFolder()), kPictureFilter);
  };
  buildWindow();
  // With no picture there is nothing to frame or save; resetFrame shows the frame and enables OK
  // once there is one.
  imgPointer->hide();
  btnOK->setEnabled(false);
  edtName->setText("My Deck 1");
  // Called directly: the box already stood at entry 0 before its signal was connected, so nothing
  // else would set cardSize_ and create imgCard_.
  cboSizeChange(0);
}

void TfrmCustomizeCardSingle::buildWindow() {
  setWindowTitle("Customize deck");
  auto* tools = new QHBoxLayout;
  btnLoad = new QToolButton(this);
  btnLoad->setObjectName("btnLoad");
  btnLoad->setText("  Load...  ");
  // The older toolbar look has pictures of its own.
  const bool xpLook = fnCfgReadString("Preference", "ToolBar_XP", "Y") == "Y";
  btnLoad->setIcon(QPixmap::fromImage(fnLoadMaskedPicture(QString(xpLook ? "" : "2000_") + "TB_OPEN_SMALL")));
  btnLoad->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  btnPaste = new QToolButton(this);
  btnPaste->setObjectName("btnPaste");
  btnPaste->setText("Paste");
  btnPaste->setIcon(QPixmap::fromImage(fnLoadMaskedPicture("MN_PASTE")));
  btnPaste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tools->addWidget(btnLoad);
  tools->addWidget(btnPaste);
  tools->addSpacing(20);
  tools->addWidget(new QLabel("Zoom:", this));
  cboZoom = new QComboBox(this);
  cboZoom->setObjectName("cboZoom");
  cboZoom->setEditable(true);
  cboZoom->addItems({"25%", "50%", "75%", "100%", "200%", "400%"});
  cboZoom->setCurrentText("100%");
  // A zoom cut to what the room holds rewrites the text being typed; a
  // completion of the list's entries would then carry on from the wrong text.
  cboZoom->setCompleter(nullptr);
  tools->addWidget(cboZoom);
  chkTile = new QCheckBox("Tile", this);
  chkTile->setObjectName("chkTile");
  tools->addWidget(chkTile);
  tools->addStretch();

  scrBoxLoaded = new QScrollArea(this);
  scrBoxLoaded->setObjectName("scrBoxLoaded");
  scrBoxLoaded->setBackgroundRole(QPalette::Base);
  scrBoxLoaded->setStyleSheet("QScrollArea { background: white; }");
  imgLoaded = new TPictureView(imgLoaded_, nullptr);
  imgLoaded->setObjectName("imgLoaded");
  imgLoaded->setCursor(Qt::PointingHandCursor);
  scrBoxLoaded->setWidget(imgLoaded);
  // A child of the picture view, so it scrolls with the picture and its position is in picture
  // pixels.
  imgPointer = new TCardFrame(imgLoaded);
  imgPointer->setObjectName("imgPointer");
  imgPointer->dragged = [this](QPoint delta) {
    moveFrameTo(frameAt_ + delta);
    // The far corner is brought into view first and the near one last, so the top left corner wins
    // when the box is smaller than the card.
    scrBoxLoaded->ensureVisible(frameAt_.x() + cardSize_.width(), frameAt_.y() + cardSize_.height(), kEdgeStep,
                                kEdgeStep);
    scrBoxLoaded->ensureVisible(frameAt_.x(), frameAt_.y(), kEdgeStep, kEdgeStep);
  };

  auto* side = new QVBoxLayout;
  grbPreview = new QGroupBox("Preview ", this);
  grbPreview->setObjectName("grbPreview");
  grbPreview->setMinimumSize(130, 170);
  imgCard = new QLabel(grbPreview);
  imgCard->setObjectName("imgCard");
  auto* previewLayout = new QVBoxLayout(grbPreview);
  previewLayout->addWidget(imgCard, 0, Qt::AlignCenter);
  side->addWidget(grbPreview);
  lblName = new QLabel("Deck name:", this);
  lblName->setObjectName("lblName");
  edtName = new QLineEdit(this);
  edtName->setObjectName("edtName");
  side->addWidget(lblName);
  side->addWidget(edtName);
  grbSize = new QGroupBox("Size ", this);
  grbSize->setObjectName("grbSize");
  cboSize = new QComboBox(grbSize);
  cboSize->setObjectName("cboSize");
  cboSize->addItems({"Normal (71x96)", "Small (49x66)", "Medium (59x80)", "Large (85x115)", "Extra Large (102x138)"});
  (new QVBoxLayout(grbSize))->addWidget(cboSize);
  side->addWidget(grbSize);
  chkNoBorder = new QCheckBox("No border", this);
  chkNoBorder->setObjectName("chkNoBorder");
  side->addWidget(chkNoBorder);
  auto* marginGrid = new QGridLayout;
  lblBorderWidth = new QLabel("Width", this);
  lblBorderHeight = new QLabel("Height", this);
  upBorderWidth = new QSpinBox(this);
  upBorderWidth->setObjectName("upBorderWidth");
  upBorderHeight = new QSpinBox(this);
  upBorderHeight->setObjectName("upBorderHeight");
  for (QSpinBox* box : {upBorderWidth, upBorderHeight}) {
    box->setRange(0, 36);
    box->setValue(4);
  }
  marginGrid->addWidget(lblBorderWidth, 0, 0);
  marginGrid->addWidget(upBorderWidth, 0, 1);
  marginGrid->addWidget(lblBorderHeight, 1, 0);
  marginGrid->addWidget(upBorderHeight, 1, 1);
  side->addLayout(marginGrid);
  side->addStretch();
  btnOK = new QPushButton("OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  side->addWidget(btnOK);
  side->addWidget(btnCancel);

  auto* body = new QHBoxLayout;
  body->addWidget(scrBoxLoaded, 1);
  body->addLayout(side);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(tools);
  whole->addLayout(body, 1);
  resize(760, 520);

  // The signals are connected last, so filling the boxes above runs no handler while widgets and
  // the card picture are still missing.
  connect(btnLoad, &QToolButton::clicked, this, [this] { ChooseAndLoadPicture(); });
  connect(btnPaste, &QToolButton::clicked, this, [this] { btnPasteClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cboSize, &QComboBox::currentIndexChanged, this, [this](int item) { cboSizeChange(item); });
  // The box is editable, so this comes with each change of the typed text, not only with a choice
  // from the list.
  connect(cboZoom, &QComboBox::currentTextChanged, this, [this] { cboZoomChange(); });
  connect(chkTile, &QCheckBox::clicked, this, [this] { chkTileClick(); });
  connect(chkNoBorder, &QCheckBox::clicked, this, [this] { chkNoBorderClick(); });
  for (QSpinBox* box : {upBorderWidth, upBorderHeight}) {
    connect(box, &QSpinBox::valueChanged, this, [this] { applyBorderState(); });
    // Takes the number typed so far as the value; a changed value then reaches applyBorderState
    // through valueChanged.
    fnMakeEnterApply(box, [box] { box->interpretText(); });
  }
  fnMakeEnterApply(cboZoom, [this] { cboZoomChange(); });
}

QString TfrmCustomizeCardSingle::deckName() const { return edtName->text(); }

// The first show fixes the layout for a deck or a face, so setFaceMode has to be called before it.
void TfrmCustomizeCardSingle::showEvent(QShowEvent* event) {
  C_TAdvancedForm::showEvent(event);
  if (!m_bFirstShow) return;
  m_bFirstShow = false;
  setWindowState(windowState() | Qt::WindowMaximized);
  // The file dialog is opened by a queued call, after the show event has been dealt with, so the
  // editor is on the screen behind it.
  if (m_bFaceMode) {
    setWindowTitle("Customize card");
    lblName->hide();
    edtName->hide();
    grbSize->hide();
    // The face itself stays the picture when the player picks nothing.
    QMetaObject::invokeMethod(
        this, [this] { ChooseAndLoadPicture(); }, Qt::QueuedConnection);
  } else {
    setWindowTitle("Customize deck");
    // Hidden for a deck, but their values still count: the starting 4 and 4 keep a 71x96 deck's
    // picture to 63x88 unless the border is turned off.
    for (QWidget* widget : {static_cast<QWidget*>(lblBorderWidth), static_cast<QWidget*>(lblBorderHeight),
                            static_cast<QWidget*>(upBorderWidth), static_cast<QWidget*>(upBorderHeight)})
      widget->hide();
  }
}

// False when no file is chosen. Otherwise it tells whether the editor holds a picture to work on,
// so a failed read still gives true if an earlier picture is there.
bool TfrmCustomizeCardSingle::ChooseAndLoadPicture() {
  const QString file = choosePictureFile ? choosePictureFile(this) : QString();
  if (file.isEmpty()) return false;
  const QString previous = m_PictureFile;
  m_PictureFile = file;
  LoadPicture(true);
  if (imgSave_.isNull()) m_PictureFile = previous;
  return !imgSave_.isNull();
}

// Without the dialog, imgLoaded_ has already been set by setFaceMode and only the common last step
// runs.
void TfrmCustomizeCardSingle::LoadPicture(bool fromDialog) {
  QSize own;
  if (fromDialog) {
    const std::string path = m_PictureFile.toLatin1().toStdString();
    std::string refusal;
    // The zoomed picture is let go while the next one is read; it is made
    // again from the one as loaded should the read fail.
    const bool zoomedAway = imgLoaded_.cacheKey() != imgSave_.cacheKey();
    // Equal cache keys mean that both images share the same data, and then there is nothing to let
    // go.
    if (zoomedAway) imgLoaded_ = imgSave_;
    // Read as the table reads it: a picture too large to hold comes reduced.
    QImage picture = fnLoadPictureWithin(path, kMaxWorkingPixels, &refusal, &own);
    // A picture that cannot be read leaves the editor as it was.
    if (picture.isNull()) {
      fnShowInfoMsg(refusal.empty() ? "Image is not valid: " + path : refusal);
      if (zoomedAway) {
        // No zoom matches -1, so cboZoomChange really builds the picture again instead of finding
        // the zoom unchanged.
        m_ZoomShown = -1;
        cboZoomChange();
      }
      return;
    }
    imgLoaded_ = QImage();
    imgLoaded_ = std::move(picture);
  }
  // The size in the file counts, even if the picture was read reduced; own stays invalid when
  // nothing was read.
  takeWorkingPicture(own.isValid() ? own : imgLoaded_.size());
}

// Makes the new picture the one all zooms start from. Zoom is measured against ownSize, so a
// picture held reduced shows less than 100 percent.
void TfrmCustomizeCardSingle::takeWorkingPicture(QSize ownSize) {
  imgSave_ = imgLoaded_;
  m_PictureSize = ownSize;
  // A picture 12000 wide held at 8485 shows as 848500 / 12000 = 70 percent.
  m_ZoomShown = static_cast<int>(100LL * imgSave_.width() / std::max(1, ownSize.width()));
  resetFrame();
  // Keeps the new text from running cboZoomChange, which would build and show the picture a second
  // time.
  const QSignalBlocker quiet(cboZoom);
  cboZoom->setCurrentText(QString::number(m_ZoomShown) + '%');
}

void TfrmCustomizeCardSingle::btnPasteClick() {
  const QImage pasted = QApplication::clipboard()->image();
  if (pasted.isNull()) {
    fnShowInfoMsg("Invalid ClipBoard Data");
    return;
  }
  imgLoaded_ = QImage();
  imgLoaded_ = withinRoom(pasted);
  // A pasted picture belongs to no file.
  m_PictureFile.clear();
  takeWorkingPicture(pasted.size());
}

void TfrmCustomizeCardSingle::showWorkingPicture() {
  imgLoaded->update();
  // Room to the right and below, so the frame can stand at the picture's edge.
  imgLoaded->resize(imgLoaded_.width() + cardSize_.width(), imgLoaded_.height() + cardSize_.height());
}

// Starts afresh on a changed working picture: scrolled to the top left, with the frame in that
// corner. frameAt_ has to be set before the preview is refilled, as the copy is taken from there.
void TfrmCustomizeCardSingle::resetFrame() {
  showWorkingPicture();
  scrBoxLoaded->horizontalScrollBar()->setValue(0);
  scrBoxLoaded->verticalScrollBar()->setValue(0);
  frameAt_ = {0, 0};
  imgPointer->setGeometry(QRect(frameAt_, cardSize_));
  imgPointer->show();
  imgPointer->raise();
  refillPreview();
  btnOK->setEnabled(true);
}

void TfrmCustomizeCardSingle::moveFrameTo(QPoint position) {
  // The limit is the full width, not the width less the card, so on a picture 200 wide x runs from
  // 0 to 200. The part of the frame beyond the picture comes out white.
  position.setX(std::clamp(position.x(), 0, std::max(0, imgLoaded_.width())));
  position.setY(std::clamp(position.y(), 0, std::max(0, imgLoaded_.height())));
  frameAt_ = position;
  imgPointer->move(frameAt_);
  imgPointer->show();
  refillPreview();
}

// Works through the box's change signal; choosing the size already shown leaves the card as it is.
void TfrmCustomizeCardSingle::SelectSize(char letter) { cboSize->setCurrentIndex(itemOfLetter(letter)); }

// Begins a blank card of the new size and lets applyBorderState draw its border and copy the
// picture into it. The frame keeps its place on the picture.
void TfrmCustomizeCardSingle::cboSizeChange(int item) {
  cardSize_ = sizeOfItem(item);
  imgPointer->resize(cardSize_);
  imgCard_ = QImage(cardSize_, QImage::Format_RGB32);
  imgCard_.fill(Qt::white);
  imgCard->setFixedSize(cardSize_);
  // The view keeps a card's width and height free beyond the picture, so it has to be resized with
  // the card.
  if (!imgLoaded_.isNull()) showWorkingPicture();
  applyBorderState();
}

QImage& TfrmCustomizeCardSingle::borderFrame() {
  return borders_[static_cast<size_t>(std::clamp(cboSize->currentIndex(), 0, 4))];
}

void TfrmCustomizeCardSingle::SetBorderFrame(char letter) {
  // Taken before SelectSize, which replaces imgCard_ with a fresh card when the size changes.
  QImage frame = imgCard_;
  SelectSize(letter);
  // A card of another size cannot serve as the border; the card just made for the new size is
  // used.
  if (frame.size() != cardSize_) frame = imgCard_;
  fnSetCardCorners(palette().color(QPalette::Button).rgb(), frame, frame.rect());
  borderFrame() = frame;
  applyBorderState();
}

// Loads an existing face as the picture to work on and as the card itself. The size should be
// selected beforehand: refillPreview measures by cardSize_ but draws on imgCard_, which has the
// face's size here.
void TfrmCustomizeCardSingle::setFaceMode(int index, const QImage& face) {
  m_bFaceMode = true;
  m_CardIndex = index;
  imgLoaded_ = fnOpaque(face);
  imgCard_ = fnOpaque(face);
  LoadPicture(false);
}

void TfrmCustomizeCardSingle::setMargins(int width, int height, int maxWidth, int maxHeight) {
  // Blocked so that the card is not redrawn for each of the four changes; one applyBorderState at
  // the end does for all.
  const QSignalBlocker quietWidth(upBorderWidth);
  const QSignalBlocker quietHeight(upBorderHeight);
  // The maximum goes before the value, as a spin box cuts a value to its range.
  upBorderWidth->setMaximum(maxWidth);
  upBorderHeight->setMaximum(maxHeight);
  upBorderWidth->setValue(width);
  upBorderHeight->setValue(height);
  applyBorderState();
}

void TfrmCustomizeCardSingle::chkNoBorderClick() { applyBorderState(); }

// The border picture covers the whole card, so refillPreview must follow to put the inside back.
// Without a border nothing is drawn first, because margins() is then zero and the refill covers
// the card from edge to edge.
void TfrmCustomizeCardSingle::applyBorderState() {
  const bool border = !chkNoBorder->isChecked();
  for (QWidget* widget : {static_cast<QWidget*>(upBorderWidth), static_cast<QWidget*>(upBorderHeight),
                          static_cast<QWidget*>(lblBorderWidth), static_cast<QWidget*>(lblBorderHeight)})
    widget->setEnabled(border);
  if (border) {
    QPainter painter(&imgCard_);
    painter.drawImage(0, 0, borderFrame());
  }
  setCorners();
  refillPreview();
}

QSize TfrmCustomizeCardSingle::margins() const {
  if (chkNoBorder->isChecked()) return {0, 0};
  return {upBorderWidth->value(), upBorderHeight->value()};
}

void TfrmCustomizeCardSingle::refillPreview() {
  const QSize margin = margins();
  // Margins of 4 and 4 on a 71x96 card leave 63x88 at (4, 4). Margins wider than the card, such as
  // 36 on a width of 49, make the rectangle invalid and the copy is skipped.
  const QRect inside(margin.width(), margin.height(), cardSize_.width() - 2 * margin.width(),
                     cardSize_.height() - 2 * margin.height());
  if (!imgLoaded_.isNull() && inside.isValid()) {
    QPainter painter(&imgCard_);
    // Clears what the last position left, which would otherwise show where the frame hangs over
    // the picture's edge.
    painter.fillRect(inside, Qt::white);
    // Only the part of the frame that lies on the picture is copied.
    const QRect source = QRect(frameAt_ + inside.topLeft(), inside.size()) & imgLoaded_.rect();
    // Taking frameAt_ off turns picture coordinates into card coordinates: with the frame at (100,
    // 50) and margins of 4, the copy starts at (104, 54) and lands at (4, 4).
    if (source.isValid()) painter.drawImage(source.topLeft() - frameAt_, imgLoaded_, source);
  }
  // Needed after each copy, since with no margins the picture covers the corners too.
  setCorners();
  imgCard->setPixmap(QPixmap::fromImage(imgCard_));
}

void TfrmCustomizeCardSingle::setCorners() {
  fnSetCardCorners(palette().color(QPalette::Button).rgb(), imgCard_, imgCard_.rect());
}

// Builds the working picture for the zoom in the box, then resets the frame and tiles again if
// Tile is ticked. Text that is no number builds no new zoom, but the frame still goes back to the
// corner.
void TfrmCustomizeCardSingle::cboZoomChange() {
  const QString text = cboZoom->currentText();
  // Leaves before the wait cursor is set, so that each override has its restore at the end.
  if (text.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool number = false;
  int percent = text.section('%', 0, 0).trimmed().toInt(&number);
  if (!number) percent = 0;
  // Past the most, the box shows the most at once; what is typed after its
  // sign then (another '%', more digits) leaves the number shown.
  const bool beyond = percent > kMaxZoom;
  if (beyond) percent = kMaxZoom;
  // "4000%" becomes "400%", and "75%5" goes back to "75%".
  if (beyond || (number && !text.section('%', 1).isEmpty())) {
    const QSignalBlocker quiet(cboZoom);
    cboZoom->setCurrentText(QString::number(percent) + '%');
  }
  if (percent > 0 && !imgSave_.isNull()) {
    // The zoom goes down one percent at a time until the picture fits: 12000x8000 asked at 100
    // percent ends at 70, which is 8400x5600, as 71 would pass the limit.
    const int asked = percent;
    while (percent > 1 && pixelsOf(zoomed(m_PictureSize, percent)) > kMaxWorkingPixels) --percent;
    if (percent != asked) {
      const QSignalBlocker quiet(cboZoom);
      cboZoom->setCurrentText(QString::number(percent) + '%');
    }
    // The same zoom again (another key typed after the number) builds nothing.
    if (percent != m_ZoomShown) {
      const QSize size = zoomed(m_PictureSize, percent);
      // The old picture is let go before the new one is scaled, so the two are not held at the
      // same time.
      imgLoaded_ = QImage();
      // Scaled from the picture as loaded, so repeated zooming does not add up losses; at the
      // loaded size that picture is shared without scaling.
      imgLoaded_ = size == imgSave_.size()
                       ? imgSave_
                       : fnOpaque(imgSave_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      m_ZoomShown = percent;
    }
  }
  if (!imgLoaded_.isNull()) {
    resetFrame();
    applyTiling();
  }
  QApplication::restoreOverrideCursor();
}

// Replaces the zoomed picture with one the size of the visible box, filled with copies of it. It
// must run after the zoom is built, as one tile is imgLoaded_ as it stands.
void TfrmCustomizeCardSingle::applyTiling() {
  if (!chkTile->isChecked() || imgLoaded_.isNull()) return;
  const QSize box = scrBoxLoaded->viewport()->size();
  QImage tiled(box, QImage::Format_RGB32);
  tiled.fill(Qt::white);
  fnTileBackground(tiled, box.width(), box.height(), "", false, imgLoaded_, false);
  imgLoaded_ = tiled;
  // The tiled picture stands for no zoom, so the next valid zoom starts from imgSave_ again and
  // does not tile the tiling.
  m_ZoomShown = -1;
  // The picture has changed its size, so the view, the frame and the preview are set up once more.
  resetFrame();
}

void TfrmCustomizeCardSingle::chkTileClick() {
  if (imgSave_.isNull()) return;
  // Unticking goes back to the picture at the chosen zoom.
  if (!chkTile->isChecked()) {
    // With no usable number in the zoom box nothing is rebuilt, and this is then the picture
    // shown.
    imgLoaded_ = imgSave_;
    m_ZoomShown = -1;
  }
  cboZoomChange();
}

// Checks the name, then writes the card. On a refusal the player sees the reason, path stays
// untouched and the editor remains open for another try.
bool TfrmCustomizeCardSingle::SaveDeck(std::string& path) {
  const QString name = edtName->text();
  if (name.isEmpty()) {
    fnShowInfoMsg("Please fill in the field \"Deck name\"");
    edtName->setFocus();
    return false;
  }
  if (const std::string problem = fnCustomNameProblem(name, "Deck"); !problem.empty()) {
    fnShowInfoMsg(problem);
    edtName->setFocus();
    return false;
  }
  const std::string typed = name.toLatin1().toStdString();
  const std::string target = fnCustomDeckPath(typed);
  // A name in use is refused unless this editor saved under it last, so its own deck can be
  // written again.
  if (QFileInfo::exists(q(target)) && typed != m_LastSavedName) {
    fnShowInfoMsg("Name already in use. Please change it.");
    edtName->setFocus();
    return false;
  }
  std::string reason;
  if (!fnSavePictureFile(imgCard_, target, reason)) {
    fnShowInfoMsg("The Deck could not be saved as: " + target + "\r" + reason);
    return false;
  }
  // Noted only after the file is written; a failed save gives no right to overwrite that name.
  m_LastSavedName = typed;
  path = target;
  return true;
}

void TfrmCustomizeCardSingle::btnOKClick() {
  if (m_bFaceMode) {
    // A face is only put among the loaded faces here, no file is written. An index outside 0 to
    // kJokerPicture - 1 changes nothing.
    if (m_CardIndex >= 0 && m_CardIndex < kJokerPicture) CardBitmaps[static_cast<size_t>(m_CardIndex)] = imgCard_;
    m_bSaved = true;
    accept();
    return;
  }
  std::string path;
  // A failed save keeps the dialog open with the card as it is.
  if (!SaveDeck(path)) return;
  m_bSaved = true;
  fnConfirmAdvice("The Deck has been saved as: " + edtName->text().toLatin1().toStdString(), "Dir_Save_Custom_Decks",
                  false);
  accept();
}

// Asks for the picture before the editor is shown; with none chosen or none readable it returns an
// empty name at once. Otherwise the deck's name comes back only if the editor saved it.
std::string fnRunDeckEditor(QWidget* owner) {
  TfrmCustomizeCardSingle editor(owner);
  if (!editor.ChooseAndLoadPicture()) return {};
  editor.exec();
  return editor.m_bSaved ? editor.deckName().toLatin1().toStdString() : std::string();
}
