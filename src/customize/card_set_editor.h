#pragma once
// The card-set editor: the 52 faces of the set being made in a grid, a row
// per suit; a click on a face opens the face editor. Next (Finish when a set
// is modified) asks for a name and stores the set.
#include <QImage>
#include <QRect>
#include <functional>
#include <string>

#include "core/platform/advanced_form.h"
#include "customize/card_set_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TfrmCustomizeCardSingle;

class TfrmCustomizeCardSet : public C_TAdvancedForm {
  Q_OBJECT
 public:
  // Card rectangle: the faces' size; the faces are those of CardBitmaps.
  TfrmCustomizeCardSet(QWidget* owner, const QRect& cardRect, bool modifyMode = false, const std::string& setName = {});

  // Builds the grid as on the first showing.
  void prepare();
  TGridHit CardAtPoint(int x, int y) const;
  void DrawCardGrid();
  void EditCard(int number);
  TFaceMargins CardMargins(int number) const;
  void SaveCardSetImage();
  bool StoreCardSetFile(const std::string& name);
  void btnNextClick();

  bool m_bSaved = false;
  bool m_bCancelled = false;
  bool m_bBackPressed = false;
  const std::string& setName() const { return m_SetName; }
  const QImage& setImage() const { return m_SetImage; }
  const QImage& gridImage() const { return m_Grid; }

  // Shows the face editor; tests drive it without a modal loop.
  std::function<void(TfrmCustomizeCardSingle& editor)> runFaceEditor;
  // Asks for the new set's name; false when the player went back.
  std::function<bool(std::string& name)> askName;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void highlight(const TGridHit& hit);
  void showGrid();
  char sizeLetter() const;

  QRect m_CardRect;
  bool m_bModifyMode;
  std::string m_SetName;
  bool m_bPrepared = false;
  QImage m_Grid;
  QImage m_SetImage;
  QRect m_Highlight;

  QScrollArea* ScrollBox1 = nullptr;
  QLabel* imgCardsBackground = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnCancel = nullptr;
};

// "Save the Card Set": the name of a new set.
class TfrmCustomizeCardSetSave : public C_TAdvancedForm {
  Q_OBJECT
 public:
  explicit TfrmCustomizeCardSetSave(QWidget* owner = nullptr);
  void btnFinishClick();
  std::string name() const;
  QLineEdit* edtName = nullptr;

 private:
  QPushButton* btnBack = nullptr;
  QPushButton* btnFinish = nullptr;
};
