#include "shell/help/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "core/cfg_register.h"
#include "core/platform/folders.h"
#include "core/text_utils.h"
#include "shell/chooser/custom_rules_card.h"
#include "shell/help/help_owner.h"
#include "shell/main_window/main_window.h"

namespace {

QPointer<QDialog> window;
QPointer<QTextBrowser> browser;
QString helpFolder;

void showPage(int topic);

int currentGameCode() { return fnStrToIntDef(fnTrimStr(fnReadCfgField(m_GameCode)), -1); }

QToolBar* makeToolBar(QWidget* parent) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName("tlbHelp");
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto add = [bar](const char* name, const QString& text, auto slot) {
    QAction* action = bar->addAction(text, bar, slot);
    action->setObjectName(name);
    return action;
  };
  QAction* back = add("actHelpBack", "< &Back", [] { browser->backward(); });
  QAction* forward = add("actHelpForward", "&Forward >", [] { browser->forward(); });
  add("actHelpContents", "&Contents", [] { showPage(kContentsTopic); });
  // A custom game has no page; its rules card opens instead.
  add("actHelpRules", "&Rules of the game", [] { fnShowGameRules(-1, ""); });
  back->setEnabled(false);
  forward->setEnabled(false);
  QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  return bar;
}

void showPage(int topic) {
  // The window the player asked from; a modal one is the only one that answers.
  QWidget* from = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
  if (!window) {
    window = new QDialog(frmMain, Qt::Window);
    fnFollowModalWindows(window);
    window->setObjectName("frmHelp");
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(560, 620);
    browser = new QTextBrowser(window);
    browser->setOpenLinks(true);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeToolBar(window));
    layout->addWidget(browser);
    auto* back = new QLabel(window);
    back->setObjectName(kHelpBackNoteName);
    back->setContentsMargins(6, 3, 6, 3);
    back->hide();
    layout->addWidget(back);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window, [] {
      window->setWindowTitle(browser->documentTitle().isEmpty() ? QStringLiteral("Help") : browser->documentTitle());
    });
  }
  const QString path = fnHelpPagePath(topic);
  browser->setSearchPaths({QFileInfo(path).absolutePath()});
  if (QFileInfo::exists(path)) browser->setSource(QUrl::fromLocalFile(path));
  else browser->setHtml("<p>This help topic is missing: " + path.toHtmlEscaped() + "</p>");
  window->show();
  fnPlaceHelpBeside(window, from);
  window->raise();
  window->activateWindow();
}

}  // namespace

QString fnHelpPagePath(int topic) {
  const QString folder =
      helpFolder.isEmpty() ? QString::fromLocal8Bit(fnGetProgramFolder().c_str()) + "help" : helpFolder;
  return folder + "/" + QString::number(topic) + ".html";
}

void fnSetHelpFolder(const QString& folder) { helpFolder = folder; }

QTextBrowser* fnHelpBrowser() { return browser; }

void fnShowHelpTopic(int topic) { showPage(topic); }

void fnShowHelpContents() { showPage(kContentsTopic); }

void fnShowGameRules(int code, const std::string& name) {
  if (code == -1) code = currentGameCode();
  if (code >= kFirstCustomGame) return fnShowCustomRulesCard(code, name);
  if (code < 0) return;
  showPage(kRulesTopicBase + code);
}
