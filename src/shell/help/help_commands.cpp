#include "shell/help/help_commands.h"

#include "shell/help/about_box.h"
#include "shell/help/comments_window.h"
#include "shell/later_windows.h"
#include "shell/main_window/main_window.h"
#include "shell/help/newsletter_windows.h"
#include "shell/help/tips_window.h"
#include "shell/stats/web_pages.h"

void fnConnectHelpCommands(TfrmMain& window) {
  TfrmMain* main = &window;
  window.connectCommand("mnuAbout", [main] { fnShowAboutBox(main); });
  window.connectCommand("mnuNewsletter", [main] { fnShowNewsletter(main, false); });
  window.connectCommand("mnuCorvantaHomePage", [] { fnOpenWebPage(TWebPage::Home); });
  window.connectCommand("mnuProductNews", [] { fnOpenWebPage(TWebPage::ProductNews); });
  window.connectCommand("mnuUpdate", [] { fnOpenWebPage(TWebPage::Download); });
  window.connectCommand("mnuTips", [main] { fnShowTipOfTheDay(main); });
  window.connectCommand("mnuComments", [main] { fnShowComments(main); });
  LaterWindows.showTipOfTheDay = [main] { fnShowTipOfTheDay(main); };
  LaterWindows.showNewsletter = [main](bool withCheckBox) { return fnShowNewsletter(main, withCheckBox); };
  LaterWindows.showWebReminder = [main] { return fnShowWebReminder(main); };
}
