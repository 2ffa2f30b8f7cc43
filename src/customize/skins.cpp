#include "customize/skins.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/ascii_case.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/resource_names.h"
#include "core/platform/resource_library.h"
#include "core/text_utils.h"
#include "customize/look_page.h"
#include "engine/board/main_game.h"

TSkinHost SkinHost;

namespace {

QString skinFolder;

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

bool isAddOnPath(const std::string& path) { return path.find(kAddOnFolder) != std::string::npos; }

// Parents first, so that each child takes a font already mended. Under a
// sheet a widget inherits nothing: it is handed its parent's font, as the
// sheet's own styling does, yet stays a widget that chose no font.
void takeParentFonts(QWidget& parent, bool sheetShown) {
  for (QObject* child : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    if (!widget->testAttribute(Qt::WA_SetFont)) {
      widget->setFont(sheetShown ? parent.font() : QFont());
      widget->setAttribute(Qt::WA_SetFont, false);
    }
    takeParentFonts(*widget, sheetShown);
  }
}

}  // namespace

void fnSetSkinFolder(const QString& folder) { skinFolder = folder; }

QString fnSkinFolder() { return skinFolder.isEmpty() ? q(fnCustomizeProgramFolder()) : skinFolder; }

std::vector<std::string> fnReadSkinList(const std::string& listFile) {
  std::vector<std::string> names;
  std::vector<std::string> lines;
  if (!fnReadLineFile(listFile, lines)) return names;
  bool inSkins = false;
  for (const std::string& raw : lines) {
    const std::string line = fnTrimStr(raw);
    if (!line.empty() && line.front() == '[') {
      inSkins = fnAsciiLowerStr(line) == "[skins]";
      continue;
    }
    const size_t eq = line.find('=');
    if (!inSkins || eq == std::string::npos) continue;
    const std::string name = fnRTrimStr(raw.substr(raw.find('=') + 1));
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

bool fnFindSkinResource(const std::string& listFile, const std::string& skinName, std::string& resourceName) {
  resourceName.clear();
  const std::string wanted = fnRTrimStr(skinName);
  if (wanted.empty()) return false;
  std::vector<std::string> lines;
  if (!fnReadLineFile(listFile, lines)) return false;
  for (const std::string& line : lines) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (fnRTrimStr(line.substr(eq + 1)) == wanted) {
      resourceName = line.substr(0, eq);
      return true;
    }
  }
  return false;
}

TSkinSheet fnParseSkinData(const QByteArray& data, const std::function<QString(const QString&)>& picturePath) {
  TSkinSheet sheet;
  const QString text = QString::fromUtf8(data);
  static const QRegularExpression blankLine("\\r?\\n\\r?\\n");
  const QRegularExpressionMatch split = blankLine.match(text);
  const QString header = split.hasMatch() ? text.left(split.capturedStart()) : QString();
  QString body = split.hasMatch() ? text.mid(split.capturedEnd()) : text;
  for (const QString& line : header.split('\n')) {
    const QString key = line.section(':', 0, 0).trimmed();
    const QString value = line.section(':', 1).trimmed();
    if (key.compare("Status-Color", Qt::CaseInsensitive) == 0) sheet.statusColor = QColor(value);
  }
  static const QRegularExpression picture("url\\(skin:([A-Za-z0-9_]+)\\)");
  QString resolved;
  qsizetype from = 0;
  for (auto it = picture.globalMatch(body); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    resolved += body.mid(from, match.capturedStart() - from);
    resolved += "url(" + picturePath(match.captured(1)) + ")";
    from = match.capturedEnd();
  }
  resolved += body.mid(from);
  sheet.styleSheet = resolved;
  return sheet;
}

TSkinData::TSkinData() = default;
TSkinData::~TSkinData() = default;

TSkinData& SkinData1() {
  static TSkinData component;
  return component;
}

void TSkinData::show() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  app->setStyleSheet(active_ ? sheet_.styleSheet : QString());
  // Taking the sheet away, or putting another in its place, leaves the widgets
  // it styled with the application's font, not their window's: the menu bar
  // would take a wider one. A start puts the sheet on before any widget is
  // styled and gives each its parent's font.
  for (QWidget* window : QApplication::topLevelWidgets()) takeParentFonts(*window, active_);
}

void TSkinData::setActive(bool active) {
  const bool wanted = active && archive_;
  if (wanted == active_) return;
  active_ = wanted;
  show();
}

void TSkinData::clearSkin() {
  setActive(false);
  sheet_ = {};
  resource_.clear();
  archive_.reset();
}

bool TSkinData::loadFromArchive(std::unique_ptr<TResourceLibrary> archive, const QString& resourceName) {
  if (!archive || !archive->contains(resourceName)) return false;
  const QByteArray data = archive->bytes(resourceName);
  const TResourceLibrary* library = archive.get();
  TSkinSheet sheet = fnParseSkinData(data, [library](const QString& name) {
    const QString url = library->url(name);
    return url.startsWith("qrc") ? url.mid(3) : url;
  });
  // The sheet shown so far keeps its archive until the new one replaces it.
  std::unique_ptr<TResourceLibrary> previous = std::move(archive_);
  archive_ = std::move(archive);
  sheet_ = std::move(sheet);
  resource_ = resourceName;
  if (active_) show();
  return true;
}

bool TSkinData::holds(const QString& archiveFile, const QString& resourceName) const {
  return archive_ && archive_->path() == archiveFile && resource_ == resourceName;
}

bool fnLoadSkinFromArchive(const std::string& archiveFile, const std::string& listFile, const std::string& skinName) {
  if (!QFileInfo::exists(q(archiveFile))) {
    if (!isAddOnPath(archiveFile)) fnShowInfoMsg("File not found: " + archiveFile);
    return false;
  }
  std::string resource;
  if (!fnFindSkinResource(listFile, skinName, resource)) return false;
  if (SkinData1().holds(q(archiveFile), q(resource))) return true;
  auto archive = std::make_unique<TResourceLibrary>();
  if (!archive->open(q(archiveFile))) return false;
  return SkinData1().loadFromArchive(std::move(archive), q(resource));
}

bool fnActivateSkin(const std::string& skinName) {
  bool loaded = false;
  if (!fnTrimStr(skinName).empty()) {
    const QDir folder(fnSkinFolder());
    const std::string main = folder.filePath(kSkinArchiveFile).toLatin1().toStdString();
    const std::string mainList = folder.filePath(kSkinListFile).toLatin1().toStdString();
    loaded = fnLoadSkinFromArchive(main, mainList, skinName);
    if (!loaded) {
      const QString plus = QString(kAddOnFolder) + "/";
      loaded = fnLoadSkinFromArchive(folder.filePath(plus + kAddOnSkinArchiveFile).toLatin1().toStdString(),
                                     folder.filePath(plus + kAddOnSkinListFile).toLatin1().toStdString(), skinName);
    }
  }
  if (loaded != SkinData1().Active()) SkinData1().setActive(loaded);
  return loaded;
}

void fnApplySkin(bool active, bool recreateChooser, const std::string& skinName) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MainGame.m_bSkinsOn = active ? 1 : 0;
  SkinHost.showActiveToolbar();
  const bool wasActive = SkinData1().Active();
  if (active && !fnRTrimStr(skinName).empty()) fnActivateSkin(skinName);
  else SkinData1().clearSkin();
  if (recreateChooser && SkinData1().Active() != wasActive) SkinHost.recreateChooser();
  SkinHost.enableLookMenus(SkinData1().Active());
  SkinHost.setStatusBarColor(fnStatusBarColor());
  QCoreApplication::processEvents();
  SkinHost.refreshWindows();
  QApplication::restoreOverrideCursor();
}

QColor fnStatusBarColor() { return SkinData1().Active() ? SkinData1().statusColor() : QColor(); }
