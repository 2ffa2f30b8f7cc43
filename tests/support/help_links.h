#pragma once
// Where a link of the shown help page lies, for a test to click it.
#include <QPoint>
#include <QString>
#include <QTextBlock>
#include <QTextBrowser>
#include <optional>

#include "shell/help/help_window.h"

// The middle of the first link of the shown page that leads to target, in the
// browser's viewport and scrolled into view; none when the page has no such link.
inline std::optional<QPoint> shownHelpLink(const QString& target) {
  QTextBrowser* browser = fnHelpBrowser();
  if (!browser) return std::nullopt;
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorHref() == target) {
        QTextCursor cursor(browser->document());
        cursor.setPosition(it.fragment().position() + 1);
        browser->setTextCursor(cursor);
        browser->ensureCursorVisible();
        return browser->cursorRect(cursor).center();
      }
  return std::nullopt;
}
