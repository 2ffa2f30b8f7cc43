#pragma once
// What the Cards, Decks and Backgrounds pages share: a catalogue tree, the
// name of the chosen item, a sample, "Pre&view", and the random-look box with
// its panel of the items the random look may draw.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "customize/customize_page.h"
#include "customize/look_tree.h"
#include "customize/random_panel.h"

class TLookPage : public TCustomizePage {
 public:
  TLookPage(TCustomizeState& state, TLookKind kind, const char* prefix, QWidget* parent);

  TLookCatalogue& catalogue() { return catalogue_; }
  // The section of Rnd_cfg.dat that lists this page's items.
  virtual const char* randomSection() const = 0;
  virtual TIniValues randomList() const;
  void loadRandomList(const TIniValues& values);

  TLookTree* tree;
  QLabel* lblName;
  QLabel* imgSample;
  QPushButton* btnPreview;
  QCheckBox* chkRandom;
  TRandomPanel* pnlRandom;

 protected:
  // The item's text and its sample after every change of the selection.
  virtual void showSample() = 0;
  virtual void selectionChanged() { showSample(); }
  // The Delete key on the tree: the player's own item goes, after asking.
  virtual void deleteSelected() {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Below the sample: the page's own controls.
  QVBoxLayout* sideLayout;
  // The add-on index of the program folder's "plus" folder, when there is one.
  void mergeAddOnIndex(const char* file);
  // The tree's "Customized" items read again.
  virtual void loadCustomizedItems() {}
  // The popup menu of the tree: add and delete the player's own items.
  void addTreeMenu(const char* addCaption, const char* deleteCaption, const std::function<void()>& add);
  // After asking, deletes the selected customized item's file (folder + text + extension).
  void deleteCustomizedFile(const char* question, const std::string& folder, const char* extension);
  // Reads the customized items again and selects the one of that name, any case.
  void selectSavedItem(const std::string& name);
  // The sample area covered with the background sample.
  QImage sampleOnBackground() const;

  TLookCatalogue catalogue_;
};

// The sample area of the Cards, Decks and Backgrounds pages: room for the
// card sample at the largest card size.
QSize fnLookSampleSize();

// The program folder, ending in "/".
std::string fnCustomizeProgramFolder();
