#pragma once
// The card-back and card-face editor: a picture of the player's, loaded or
// pasted, zoomed or tiled, with a card-sized frame dragged over it; the part
// under the frame, inside an optional border, becomes the card. In deck mode
// OK saves it as a deck of the data folder; in face mode it replaces one face
// of the card set being edited.
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "core/platform/advanced_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class TCardFrame;

class TfrmCustomizeCardSingle : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmCustomizeCardSingle(QWidget* owner = nullptr);

  // Runs the picture dialog; true when a picture was chosen and loaded.
  bool ChooseAndLoadPicture();
  // From the dialog's file, or the working picture as the caller set it.
  void LoadPicture(bool fromDialog);
  void SelectSize(char letter);
  // The current preview becomes the border frame of that size.
  void SetBorderFrame(char letter);
  bool SaveDeck(std::string& path);

  // Face mode for face index 0..51, starting from that face's picture.
  void setFaceMode(int index, const QImage& face);
  void setMargins(int width, int height, int maxWidth, int maxHeight);

  bool m_bSaved = false;
  QImage preview() const { return imgCard_; }
  QSize cardSize() const { return cardSize_; }
  QString deckName() const;

  // Asks for a picture file; empty when cancelled. Tests put their own here.
  std::function<QString(QWidget* parent)> choosePictureFile;

  // The working picture's frame, in picture coordinates.
  QPoint framePosition() const { return frameAt_; }
  void moveFrameTo(QPoint position);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildWindow();
  void btnPasteClick();
  void btnOKClick();
  void cboSizeChange(int item);
  void cboZoomChange();
  void chkTileClick();
  void chkNoBorderClick();
  void applyTiling();
  void resetFrame();
  void showWorkingPicture();
  // The working picture just read or pasted becomes the source of every zoom.
  void takeWorkingPicture(QSize ownSize);
  void applyBorderState();
  QSize margins() const;
  void refillPreview();
  void setCorners();
  QImage& borderFrame();

  bool m_bFaceMode = false;
  int m_CardIndex = -1;
  bool m_bFirstShow = true;
  std::string m_LastSavedName;
  QString m_PictureFile;
  QImage imgLoaded_;     // the working picture
  QImage imgSave_;       // the picture as loaded (reduced when too large), source of every zoom
  QSize m_PictureSize;   // the picture's own size, which zooms are of
  int m_ZoomShown = -1;  // the zoom of the working picture; -1 when tiled
  QImage imgCard_;       // the resulting card
  QSize cardSize_;
  QPoint frameAt_;
  std::array<QImage, 5> borders_;

  QToolButton* btnLoad = nullptr;
  QToolButton* btnPaste = nullptr;
  QScrollArea* scrBoxLoaded = nullptr;
  QWidget* imgLoaded = nullptr;
  TCardFrame* imgPointer = nullptr;
  QGroupBox* grbPreview = nullptr;
  QLabel* imgCard = nullptr;
  QLabel* lblName = nullptr;
  QLineEdit* edtName = nullptr;
  QGroupBox* grbSize = nullptr;
  QComboBox* cboSize = nullptr;
  QComboBox* cboZoom = nullptr;
  QCheckBox* chkTile = nullptr;
  QCheckBox* chkNoBorder = nullptr;
  QLabel* lblBorderWidth = nullptr;
  QLabel* lblBorderHeight = nullptr;
  QSpinBox* upBorderWidth = nullptr;
  QSpinBox* upBorderHeight = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
};

// The Customize dialog's "Add a deck": the picture dialog first, the editor
// only when a picture was chosen. The name of the deck saved, or empty.
std::string fnRunDeckEditor(QWidget* owner);

// Card size of the editor's size list: Normal, Small, Medium, Large, Extra Large.
inline constexpr char kEditorSizeLetters[] = {'B', 'N', 'M', 'S', 'X'};
