#pragma once
// "Anima&tions": card speed, the deal, redeal and face-up animations, the
// card effects with their preview, and the winning animation with its time
// and a preview played while the dialog is away.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "customize/customize_page.h"

class C_TBitmapAnimated;

class TAnimationsPage : public TCustomizePage {
 public:
  explicit TAnimationsPage(TCustomizeState& state, QWidget* parent = nullptr);

  void loadSettings() override;
  void storeSettings(TIniDocument& cfg) override;
  void applyToRegister() override;
  void closing(bool applied) override;

  // Shows page 0 (shadow), 1 (animated moves) or 2 (irregular piles) of the preview.
  void ShowEffectPreview(int page);

  QSlider* trbSpeed;
  QCheckBox* chkAutomaticFaceUp;
  QCheckBox* chkRedealAnimation;
  QCheckBox* chkDealAnimation;
  QCheckBox* chkShadowed;
  QCheckBox* chkIrregularPiles;
  QCheckBox* chkAnimated;
  QStackedWidget* nbkTruePlay;
  QLabel* imgShadowed;
  C_TBitmapAnimated* Animated_Yes;
  C_TBitmapAnimated* Animated_No;
  QLabel* imgIrregularPiles;
  QComboBox* cboWinningAnim;
  QSpinBox* spnWinningTime;
  QPushButton* btnWinningPreview;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cboWinningAnimChange();
  void btnWinningPreviewClick();
};
