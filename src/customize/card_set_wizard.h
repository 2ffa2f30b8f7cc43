#pragma once
// The wizard of the player's own card sets: a new set of a chosen size, or
// one of his sets to modify, then the card-set editor. The look preferences
// it changes to show its samples are put back when it closes.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "core/platform/advanced_form.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmCustomizeCardSet;

class TfrmCustomizeCardSetAdd1 : public C_TAdvancedForm {
  Q_OBJECT
 public:
  enum TPage { pgIntro, pgDefault, pgAddDefault, pgModify };

  // Background: the Customize dialog's sample; preselected: the player's set
  // selected there, if any.
  TfrmCustomizeCardSetAdd1(QWidget* owner, const QImage& background, const std::string& preselected = {});
  ~TfrmCustomizeCardSetAdd1() override;

  void btnNextClick();
  void btnBackClick();
  void chkSizeClick();
  void trvCardsChange();
  void DrawSetSample();
  int page() const;

  // The set saved or modified; empty until then.
  std::string m_SetName;

  // Shows the card-set editor; tests drive it without a modal loop.
  std::function<void(TfrmCustomizeCardSet& editor)> runEditor;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct TSavedLook {
    std::string customizedCardSet, additionalCardSet, cardSet, cardSize;
    std::string customizedKey, additionalKey;
  };
  void buildWindow();
  void setPage(int page);
  bool buildSetList();
  void drawSizeSample();
  void runNewSet();
  void runModifySet();
  // The editor in the wizard's place: the wizard comes back for Back only.
  void runHidden(TfrmCustomizeCardSet& editor);
  QImage sampleCanvas(QSize size) const;

  QImage m_Background;
  std::string m_Preselected;
  bool m_bListBuilt = false;
  bool m_bShown = false;
  TSavedLook m_Saved;

  QStackedWidget* Notebook1 = nullptr;
  QLabel* imgPanelLeft = nullptr;
  QRadioButton* chkNew = nullptr;
  QRadioButton* chkModify = nullptr;
  QRadioButton* rbSExtraLarge = nullptr;
  QRadioButton* rbSLarge = nullptr;
  QRadioButton* rbSNormal = nullptr;
  QRadioButton* rbSMedium = nullptr;
  QRadioButton* rbSSmall = nullptr;
  QLabel* imgCardBackground = nullptr;
  QTreeWidget* trvCards = nullptr;
  QLabel* imgCardsBackground = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
  QPushButton* btnCancel = nullptr;
};

// The Customize dialog's "Add a customized Cards Set...": the name of the set
// saved, or empty.
std::string fnRunCardSetWizard(QWidget* owner, const QImage& background, const std::string& preselected);
