// The small windows of the Help and Tools menus: the web addresses they hand
// to the desktop, the newsletter sign-up mail, the tip of the day's paging and
// its facts, and the game comments kept per game.
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <QTextCursor>
#include <QUrl>
#include <filesystem>
#include <set>

#include "core/build_constants.h"
#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "shell/help/about_box.h"
#include "shell/help/comment_files.h"
#include "shell/help/comments_window.h"
#include "shell/main_window/main_menu_table.h"
#include "shell/help/newsletter_windows.h"
#include "shell/help/rich_text_rtf.h"
#include "shell/help/tip_texts.h"
#include "shell/help/tips_window.h"
#include "shell/stats/web_pages.h"
#include "shell_fixture.h"
#include "support/fake_opener.h"
#include "support/modal_answer.h"

namespace {

class HelpWindowsTest : public ShellFixture {
 protected:
  // Takes the place of the desktop's browser and mail program.
  TFakeOpener opener{TFakeOpener::Takes};
};

TEST_F(HelpWindowsTest, EveryPageLiesOnTheProductSiteUnderItsOwnName) {
  const std::pair<TWebPage, const char*> pages[] = {{TWebPage::Support, "/support.htm"},
                                                    {TWebPage::Contact, "/contact.htm"},
                                                    {TWebPage::Download, "/download.htm"},
                                                    {TWebPage::ProductNews, "/whatsnew.htm"},
                                                    {TWebPage::Newsletter, "/newsletter.htm"}};
  // The home page is the bare address; the other pages differ from it by their path.
  EXPECT_EQ(fnWebPageAddress(TWebPage::Home), build::kWebAddress);
  for (const auto& [page, name] : pages) {
    const QUrl url(QString::fromStdString(fnWebPageAddress(page)));
    EXPECT_TRUE(url.isValid()) << name;
    EXPECT_EQ(url.host().toStdString(), "www.corvanta.example") << name;
    EXPECT_EQ(url.path().toStdString(), name);
  }
}

// The picture is drawn for its frame: nothing of it runs over an edge, and
// it fills the frame with no scaled-down margin.
TEST_F(HelpWindowsTest, TheAboutPictureHoldsItsWholeFanAndName) {
  TfrmAbout about;
  const QLabel* frame = about.findChild<QLabel*>("imgProduct");
  ASSERT_NE(frame, nullptr);
  const QImage picture = frame->pixmap().toImage();
  // The picture leaves 8 pixels of the label in each direction, so a change of the label's size
  // needs a picture of the new size.
  EXPECT_EQ(picture.size(), frame->size() - QSize(8, 8));
  int light = 0;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y) {
      // The outer three pixels on each side must stay dark. A light pixel there means that a card
      // or a letter runs over the edge.
      const bool edge = x < 3 || y < 3 || x >= picture.width() - 3 || y >= picture.height() - 3;
      const bool isLight = QColor(picture.pixel(x, y)).lightness() > 150;
      light += isLight;
      EXPECT_FALSE(edge && isLight) << x << "," << y;
      // Stops at the first bad pixel, which would otherwise be followed by a failure for each
      // pixel along that edge.
      if (edge && isLight) return;
    }
  // More than a tenth of the pixels must be light; a fan drawn too small would pass the edge check
  // but not this one.
  EXPECT_GT(light, picture.width() * picture.height() / 10) << "the fan of cards";
}

TEST_F(HelpWindowsTest, LinksOfTheAboutBoxAndTheReminderOpenTheirPages) {
  TfrmAbout about;
  EXPECT_TRUE(about.lblVersion->text().contains(build::kVersion));
  EXPECT_TRUE(about.lblVersion->text().contains(build::kReleaseDate));
  // One at a time, so each address is known by the link that handed it on.
  emit about.lblWeb->linkActivated({});
  ASSERT_TRUE(opener.awaitAddresses(1));
  emit about.lblSupport->linkActivated({});
  ASSERT_TRUE(opener.awaitAddresses(2));
  emit about.lblMail->linkActivated({});
  ASSERT_TRUE(opener.awaitAddresses(3));
  TfrmReminderUpgrade reminder;
  reminder.show();
  reminder.Button1->click();
  ASSERT_TRUE(opener.awaitAddresses(4));
  EXPECT_TRUE(reminder.isVisible()) << "the reminder stays open";
  EXPECT_TRUE(opener.awaitEnded(4));
  EXPECT_EQ(opener.addresses(),
            std::vector<std::string>({fnWebPageAddress(TWebPage::Home), fnWebPageAddress(TWebPage::Support),
                                      fnWebPageAddress(TWebPage::Contact), fnWebPageAddress(TWebPage::ProductNews)}));
}

// The boxes of the start-up come up while the player may be typing at the
// table: a stray Space must not tick "Don't show this message box again".
TEST_F(HelpWindowsTest, StartUpBoxesTakeTheKeysOnTheirDefaultButton) {
  struct TBox {
    const char* name;
    std::function<bool()> show;
  };
  // Both functions run a modal window and return only once it is closed, so the check of the focus
  // is done from inside by the answerer.
  const TBox boxes[] = {
      {"newsletter", [] { return fnShowNewsletter(nullptr, true); }},
      {"reminder", [] { return fnShowWebReminder(nullptr); }},
  };
  for (const TBox& box : boxes) {
    std::string focused = "nothing";
    TModalAnswerer answers({[&](QWidget* shown) {
      // The focus widget is set only when the window is active, so the activation and its events
      // have to come first.
      shown->activateWindow();
      QApplication::processEvents();
      const auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
      // When another widget has the focus its object name is kept, so a failure tells where a
      // stray key would have gone.
      if (button && button->isDefault()) focused = "the default button";
      else if (QApplication::focusWidget()) focused = QApplication::focusWidget()->objectName().toStdString();
      // Closes the window and so lets show() return; turned away like this, both boxes must answer
      // false.
      static_cast<QDialog*>(shown)->reject();
    }});
    EXPECT_FALSE(box.show()) << box.name;
    EXPECT_EQ(focused, "the default button") << box.name;
  }
}

TEST_F(HelpWindowsTest, SignUpMailNamesThePlayerOnlyWhenGiven) {
  const std::string head = std::string(build::kNewsletterMailbox) + "?subject=Subscribe Corvanta Newsletter - ";
  // Spaces at the ends are cut off. A name that is empty or all spaces drops the whole "Name:"
  // part together with its dash, so the mail then begins with the address.
  const struct {
    const char* name;
    const char* email;
    std::string mail;
  } cases[] = {
      {"Ann Lee  ", "ann@mail.example ", head + " Name: Ann Lee -  Email: ann@mail.example"},
      {"   ", "ann@mail.example", head + " Email: ann@mail.example"},
      {"", "ann@mail.example", head + " Email: ann@mail.example"},
  };
  for (const auto& c : cases) EXPECT_EQ(fnNewsletterMail(c.name, c.email), c.mail) << c.name;
}

TEST_F(HelpWindowsTest, SignUpRefusesABadAddressAndHandsAGoodOneToTheMailProgram) {
  TfrmNews2 signUp;
  signUp.show();
  signUp.edtName->setText("Ann");
  signUp.edtEmail->setText("ann.mail.example");
  // A refused address gives a message, leaves the window open for a correction and hands nothing
  // to the mail program.
  signUp.btnOKClick();
  EXPECT_EQ(messages.shown.back(), "Email address is not correct.");
  EXPECT_TRUE(signUp.isVisible());

  signUp.edtEmail->setText("ann@mail.example");
  signUp.btnOKClick();
  EXPECT_FALSE(signUp.isVisible());
  EXPECT_TRUE(opener.awaitEnded());
  const std::vector<std::string> handed = opener.addresses();
  ASSERT_EQ(handed.size(), 1u) << "the bad address went nowhere";
  // The address arrives percent-encoded, so it is parsed as such. In a mailto address the mailbox
  // is the path and the subject belongs to the query.
  const QUrl mail = QUrl::fromEncoded(QByteArray::fromStdString(handed[0]));
  EXPECT_EQ(mail.scheme(), "mailto");
  EXPECT_EQ(mail.path().toStdString(), build::kNewsletterMailbox);
  EXPECT_TRUE(mail.query().contains("Ann")) << handed[0];
}

TEST_F(HelpWindowsTest, TipsOpenAfterThePageLastShownAndPageRoundTheEnds) {
  const int count = static_cast<int>(fnTipTexts().size());
  // The window opens one page after the stored one, counted from 0: 9 gives 10 and -1 gives 0.
  // Lower numbers also give 0, and a missing key gives 1. That case comes again at the end, to
  // show that nothing is carried over from the windows before it.
  const struct {
    const char* stored;  // nullptr: no key
    int shown;
  } cases[] = {{nullptr, 1}, {"9", 10}, {"-1", 0}, {"-7", 0}, {nullptr, 1}};
  for (const auto& c : cases) {
    data.write("Cfg.dat", c.stored ? std::string("[Preference]\r\nTips_Num=") + c.stored + "\r\n" : "");
    TfrmTips tips;
    EXPECT_EQ(tips.Notebook1->currentIndex(), c.shown) << (c.stored ? c.stored : "missing");
  }
  // After the last page the tips begin again at 0, and so they do for a number past the end, such
  // as one stored when there were more tips.
  for (const std::string& last : {std::to_string(count - 1), std::to_string(count + 5)}) {
    data.write("Cfg.dat", "[Preference]\r\nTips_Num=" + last + "\r\n");
    TfrmTips tips;
    EXPECT_EQ(tips.Notebook1->currentIndex(), 0) << last;
  }

  data.write("Cfg.dat", "[Preference]\r\nTips_Num=-1\r\n");
  {
    // From the stored -1 the window opens at 0. Previous goes round to the last page, Next comes
    // back to 0 and the second Next reaches 1. By the end of this block page 1 and the ticked box
    // are in the file, and the next window therefore opens at 2.
    TfrmTips tips;
    EXPECT_FALSE(tips.chkStartup->isChecked());
    tips.btnPrevious->click();
    EXPECT_EQ(tips.Notebook1->currentIndex(), count - 1);
    tips.btnNext->click();
    EXPECT_EQ(tips.Notebook1->currentIndex(), 0);
    tips.btnNext->click();
    tips.chkStartup->setChecked(true);
  }
  EXPECT_EQ(fnCfgReadInteger("Preference", "Tips_Num", -1), 1);
  EXPECT_EQ(fnCfgReadString("Preference", "Tips_StartUp", ""), "Y");
  TfrmTips again;
  EXPECT_EQ(again.Notebook1->currentIndex(), 2);
  EXPECT_TRUE(again.chkStartup->isChecked());
}

// A tip that names a key sends the player to the command of that key.
TEST_F(HelpWindowsTest, EveryKeyATipNamesIsTheKeyOfAMenuCommand) {
  std::set<QString> keys;
  // Entries without a shortcut are left out. Both sides go through QKeySequence and its portable
  // text, so a different order of Shift and Ctrl does not matter.
  for (const TMenuEntry& entry : fnMainMenuEntries())
    if (*entry.shortcut) keys.insert(QKeySequence(entry.shortcut).toString(QKeySequence::PortableText));
  // Finds function keys with or without modifiers, such as F1 or Ctrl+F4, but a letter only after
  // a modifier. A single capital in the text of a tip is thus not taken for a key.
  const QRegularExpression key(R"(\b(?:(?:Shift|Ctrl|Alt)\+)*(?:F\d{1,2}|(?:Shift|Ctrl|Alt)\+[A-Z])\b)");
  int named = 0;
  for (const std::string& tip : fnTipTexts())
    for (auto match = key.globalMatch(QString::fromStdString(tip)); match.hasNext();) {
      const QString text = match.next().captured();
      ++named;
      EXPECT_TRUE(keys.count(QKeySequence(text).toString(QKeySequence::PortableText)))
          << text.toStdString() << ": " << tip;
    }
  // Keeps the loop from passing unnoticed when the pattern finds no keys in the tips.
  EXPECT_GE(named, 12);
}

// Notes in two games, a comments window that switches between them.
class CommentsTest : public HelpWindowsTest {
 protected:
  // Writes at the end of the notes through a cursor of its own and with a given format, so the
  // result depends neither on the caret nor on the state of the style buttons.
  static void type(TfrmComments& window, const QString& text, bool bold) {
    QTextCursor cursor(window.rchEdit->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.insertText(text, format);
  }
  static void choose(TfrmComments& window, const char* game) {
    // findText() gives -1 for a game that is not in the list, which would leave the box with no
    // game chosen.
    window.cboGames->setCurrentIndex(window.cboGames->findText(game));
  }
  std::string fileOf(const char* game) { return data.folder() + "Comments_" + game + ".rtf"; }
};

TEST_F(CommentsTest, NotesOfEachGameAreKeptWhenSwitchingAndClosing) {
  // The window opens on the game named in this field.
  fnWriteCfgField(m_GameName, "Klondike");
  TfrmComments window;
  EXPECT_EQ(window.cboGames->currentText(), "Klondike");
  type(window, "Kings first, ", false);
  type(window, "always", true);
  // Choosing another game saves the notes of the one being left, and only then loads the other's,
  // which are still empty here.
  choose(window, "FreeCell");
  EXPECT_TRUE(std::filesystem::exists(fileOf("Klondike")));
  EXPECT_TRUE(window.rchEdit->toPlainText().isEmpty());
  type(window, QString::fromLatin1("Caf\xe9 deal"), false);
  choose(window, "Klondike");
  EXPECT_EQ(window.rchEdit->toPlainText(), "Kings first, always");
  QTextCursor onBold(window.rchEdit->document());
  // A cursor reports the format of the character before it. "Kings first, " is 13 characters long,
  // so 16 lies within the bold "always" and 3 within the plain part.
  onBold.setPosition(16);
  EXPECT_EQ(onBold.charFormat().fontWeight(), QFont::Bold);
  onBold.setPosition(3);
  EXPECT_EQ(onBold.charFormat().fontWeight(), QFont::Normal);

  // Emptied notes remove their file once they are saved by "Close".
  window.rchEdit->clear();
  window.btnClose->click();
  EXPECT_FALSE(std::filesystem::exists(fileOf("Klondike")));
  // The raw file is read here, in which the accented letter stands as the escape \'e9 and not as a
  // byte of its own.
  EXPECT_EQ(QString::fromLatin1(fnReadComment("FreeCell").c_str()).contains("Caf\\'e9 deal"), true);

  // The close box of the title bar keeps the file as it was.
  TfrmComments again;
  choose(again, "FreeCell");
  // Agrees only to this exact question, so the notes stay if the window asks about another game.
  again.m_AskClear = [](const QString& question) { return question == "Delete all comments for the game: FreeCell?"; };
  again.tbCancel->click();
  EXPECT_TRUE(again.rchEdit->toPlainText().isEmpty());
  // Closing in this way leaves the file in place although the notes on screen are empty, while
  // btnClose removed it above.
  again.reject();
  EXPECT_TRUE(std::filesystem::exists(fileOf("FreeCell")));
}

TEST_F(CommentsTest, GameNumberOnlyForTheGameInProgress) {
  fnWriteCfgField(m_GameName, "Klondike");
  // The button needs both a game in progress and that same game chosen in the list; either one
  // alone leaves it disabled.
  const struct {
    const char* game;
    bool inProgress, enabled;
  } cases[] = {{"Klondike", true, true}, {"Klondike", false, false}, {"FreeCell", true, false}};
  for (const auto& c : cases) {
    // Set before the window is made, so that the state is there when the buttons are first set up.
    fnSetStateFlag(sfGameInProgress, c.inProgress);
    TfrmComments window;
    choose(window, c.game);
    EXPECT_EQ(window.tbGameNumber->isEnabled(), c.enabled) << c.game << " " << c.inProgress;
  }
}

TEST_F(CommentsTest, TheStyleButtonsFollowTheCaret) {
  fnWriteCfgField(m_GameName, "Klondike");
  TfrmComments window;
  window.show();
  type(window, "plain ", false);
  type(window, "strong", true);
  QTextCursor italic(window.rchEdit->document());
  italic.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setFontItalic(true);
  format.setFontUnderline(true);
  italic.insertText(" slanted", format);
  auto clickAt = [&](int position) {
    QTextCursor at(window.rchEdit->document());
    at.setPosition(position);
    // A real click at the place of the character, so the test covers the way from the mouse to the
    // buttons. cursorRect() is in viewport coordinates, hence the click on the viewport.
    QTest::mouseClick(window.rchEdit->viewport(), Qt::LeftButton, {}, window.rchEdit->cursorRect(at).center());
    QApplication::processEvents();
  };
  // "plain " fills positions 0 to 6, "strong" 6 to 12 and " slanted" 12 to 20. So 9 and 10 are
  // bold, 3 is plain, and 17 is italic and underlined but not bold.
  const struct {
    int position;
    bool bold, italic, underline;
  } cases[] = {{9, true, false, false}, {3, false, false, false}, {17, false, true, true}, {10, true, false, false}};
  for (const auto& c : cases) {
    clickAt(c.position);
    EXPECT_EQ(window.tbBold->isChecked(), c.bold) << c.position;
    EXPECT_EQ(window.tbItalic->isChecked(), c.italic) << c.position;
    EXPECT_EQ(window.tbUnderline->isChecked(), c.underline) << c.position;
  }
  // A key moving the caret syncs them too.
  QTest::keyClick(window.rchEdit, Qt::Key_Home);
  QApplication::processEvents();
  EXPECT_FALSE(window.tbBold->isChecked());
}

TEST_F(CommentsTest, TheInsertButtonsAddALastLineWhereverTheCaretIs) {
  fnWriteCfgField(m_GameName, "Klondike");
  fnWriteCfgField(m_PlayerName, "Ann");
  fnWriteCfgField(m_DealNumber, "4711");
  // The game number button is enabled only for the game in progress, and click() on a disabled
  // button does nothing.
  fnSetStateFlag(sfGameInProgress, true);
  TfrmComments window;
  type(window, "first line", false);
  // Puts the caret before the text, so a button that inserted at the caret would spoil the first
  // line and be seen below.
  window.rchEdit->moveCursor(QTextCursor::Start);
  auto lastLine = [&] { return window.rchEdit->document()->lastBlock().text(); };
  window.tbPlayer->click();
  EXPECT_TRUE(lastLine().startsWith("[Player: Ann")) << lastLine().toStdString();
  EXPECT_TRUE(lastLine().endsWith("]"));
  window.tbGameNumber->click();
  EXPECT_TRUE(lastLine().startsWith("[Game number = 4711")) << lastLine().toStdString();
  EXPECT_TRUE(lastLine().endsWith("]"));
  window.tbDateTime->click();
  // The form of date and time follows the locale, so only a four-digit year, hours and two-digit
  // minutes with some sign between them are asked for.
  const QRegularExpression dated(R"(^\[Date: .*\d{4}.* - Time: \d{1,2}.\d{2}.*\]$)");
  EXPECT_TRUE(dated.match(lastLine()).hasMatch()) << lastLine().toStdString();
  // The first line and one line for each of the three buttons.
  EXPECT_EQ(window.rchEdit->document()->blockCount(), 4);
  EXPECT_EQ(window.rchEdit->document()->firstBlock().text(), "first line");
  fnSetStateFlag(sfGameInProgress, false);
}

TEST_F(CommentsTest, TypingGoesIntoTheNotesAndPressesNoButton) {
  fnWriteCfgField(m_GameName, "Klondike");
  TfrmComments window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::focusWidget(), window.rchEdit);
  // The spaces matter: with the focus on a button, each of them would press it instead of going
  // into the notes.
  QTest::keyClicks(QApplication::focusWidget(), "Kings first then queens");
  EXPECT_EQ(window.rchEdit->toPlainText(), "Kings first then queens");
  // Without NoFocus a click on one of these buttons would take the focus from the notes, and the
  // typing after it would be lost to them.
  for (QToolButton* button : {window.tbPlayer, window.tbDateTime, window.tbGameNumber, window.tbCancel, window.tbBold,
                              window.tbItalic, window.tbUnderline})
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}

// Esc keeps what was typed, as "Close" does; the end of a session answers
// as Esc does.
TEST_F(CommentsTest, EscapeClosesKeepingTheNotes) {
  fnWriteCfgField(m_GameName, "Klondike");
  TfrmComments window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClicks(QApplication::focusWidget(), "Kings first");
  // Sent to the notes, which hold the focus, so the key has to find its way from there to the
  // window.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_NE(fnReadComment("Klondike").find("Kings first"), std::string::npos);
}

TEST_F(CommentsTest, ANameThatIsNoFileNameGetsNoFile) {
  // Refused are separators of either kind, which could lead out of the data folder, spaces at
  // either end, an empty name and control characters.
  for (const std::string name : {"../Cfg", "a/b", "a\\b", " Klondike", "Klondike ", "", "tab\there"}) {
    EXPECT_FALSE(fnCommentFilePath(name)) << name;
    EXPECT_FALSE(fnWriteComment(name, "{\\rtf1 x}", false)) << name;
  }
  EXPECT_TRUE(fnWriteComment("Spider (Two Suits)", "{\\rtf1 x}", false));
  // Counts what is really in the folder: the one accepted name must be the only one with a file,
  // so a refused name has left none behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.folder()))
    files += entry.path().filename().string().rfind("Comments_", 0) == 0;
  EXPECT_EQ(files, 1);
  EXPECT_EQ(fnCommentFilePath("Spider (Two Suits)"), data.folder() + "Comments_Spider (Two Suits).rtf");
}

TEST(RichTextRtf, TextOfOtherEditorsIsReadAndOursRoundTrips) {
  QTextDocument read;
  fnRtfToDocument(
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
      "{\\*\\generator Editor 5.1;}\\viewkind4\\uc1\\pard\\f0\\fs20 Caf\\'e9 \\b bold\\b0  \\{x\\}\\par\r\n"
      "\\i it\\i0  \\ul u\\ulnone \\u8364?\\par\r\n}",
      read);
  EXPECT_EQ(read.toPlainText(), QString("Caf\u00e9 bold {x}\nit u\u20ac"));

  QTextDocument ours;
  QTextCursor cursor(&ours);
  QTextCharFormat plain, bold, italicUnderline;
  bold.setFontWeight(QFont::Bold);
  italicUnderline.setFontItalic(true);
  italicUnderline.setFontUnderline(true);
  // Backslash and braces are signs of RTF itself, so they come back only if they are escaped on
  // writing and read as text again.
  cursor.insertText("a \\ {b}", plain);
  cursor.insertText(" strong", bold);
  cursor.insertBlock();
  cursor.insertText("\u00e9 slanted", italicUnderline);
  // Leaves an empty paragraph at the end, which the round trip must not drop.
  cursor.insertBlock();
  QTextDocument back;
  fnRtfToDocument(fnDocumentToRtf(ours), back);
  EXPECT_EQ(back.toPlainText(), ours.toPlainText());
  // One position for each style: the plain text is 7 characters long, the bold part ends at 14 and
  // the second line starts at 15. So 1 is plain, 9 is bold, and 17 is italic and underlined.
  for (const int position : {1, 9, 17}) {
    QTextCursor a(&ours), b(&back);
    a.setPosition(position);
    b.setPosition(position);
    EXPECT_EQ(a.charFormat().fontWeight(), b.charFormat().fontWeight()) << position;
    EXPECT_EQ(a.charFormat().fontItalic(), b.charFormat().fontItalic()) << position;
    EXPECT_EQ(a.charFormat().fontUnderline(), b.charFormat().fontUnderline()) << position;
  }
}

}  // namespace
