#include "shell/help_commands.h"

#include "shell/about_box.h"
#include "shell/comments_window.h"
#include "shell/later_windows.h"
#include "shell/main_window.h"
#include "shell/newsletter_windows.h"
#include "shell/tips_window.h"
#include "shell/web_pages.h"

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
