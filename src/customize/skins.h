#pragma once
// Skins: the look of every window, as a Qt style sheet with its pictures.
// The skin list (cork.dat, "[Skins]" lines resource name = skin name) and the
// skin archive (cork.rgf, a resource library holding each skin's sheet under
// its resource name) lie in the program folder; an add-on pair (K01.dat,
// K01.rgf) may lie in its "plus" folder. A skin's data is a few header
// lines ("Status-Color: #rrggbb"), a blank line, then the style sheet, whose
// pictures are written "url(skin:NAME)" for the archive's entry NAME.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TResourceLibrary;

// The skin names of a list file, in file order, right-trimmed, blanks left out.
std::vector<std::string> fnReadSkinList(const std::string& listFile);
// The resource name of a skin (exact, case counts); false when not listed.
bool fnFindSkinResource(const std::string& listFile, const std::string& skinName, std::string& resourceName);

// What a skin's data holds once read.
struct TSkinSheet {
  QString styleSheet;
  QColor statusColor;
};
// Reads a skin's data; picture references become paths of the archive.
TSkinSheet fnParseSkinData(const QByteArray& data, const std::function<QString(const QString&)>& picturePath);

// The skin component: the loaded skin and whether it is shown.
class TSkinData {
 public:
  TSkinData();
  ~TSkinData();
  bool Active() const { return active_; }
  void setActive(bool active);
  // Forgets the loaded skin (and hides it).
  void clearSkin();
  // Loads the skin of that resource name from an open archive, which the
  // component keeps while the skin may be shown; false when it is missing.
  bool loadFromArchive(std::unique_ptr<TResourceLibrary> archive, const QString& resourceName);
  // Whether that skin of that archive file is the one loaded: loading it
  // again would only style every window anew.
  bool holds(const QString& archiveFile, const QString& resourceName) const;
  QColor statusColor() const { return sheet_.statusColor; }
  const QString& styleSheet() const { return sheet_.styleSheet; }

 private:
  void show();
  bool active_ = false;
  TSkinSheet sheet_;
  QString resource_;
  std::unique_ptr<TResourceLibrary> archive_;
};

TSkinData& SkinData1();

// Folder of the skin pair: the program folder unless set (tests).
void fnSetSkinFolder(const QString& programFolder);
QString fnSkinFolder();

bool fnLoadSkinFromArchive(const std::string& archiveFile, const std::string& listFile, const std::string& skinName);
bool fnActivateSkin(const std::string& skinName);

// What the main window does when skins go on or off; the shell connects it.
struct TSkinHost {
  std::function<void()> showActiveToolbar = [] {};
  // The toolbar menu's items that only the plain look offers.
  std::function<void(bool skinned)> enableLookMenus = [](bool) {};
  std::function<void(const QColor& colour)> setStatusBarColor = [](const QColor&) {};
  std::function<void()> recreateChooser = [] {};
  std::function<void()> refreshWindows = [] {};
};
extern TSkinHost SkinHost;

// Switches the skins on with the named skin, or off.
void fnApplySkin(bool active, bool recreateChooser, const std::string& skinName);
// The skin's status-bar colour while a skin is shown; invalid otherwise
// (the status bar then keeps its normal colour).
QColor fnStatusBarColor();
