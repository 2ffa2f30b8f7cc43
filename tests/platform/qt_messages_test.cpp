#include "core/platform/qt_messages.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QUrl>

#include "core/cfg_file.h"
#include "core/ini_file.h"
#include "core/cfg_write_failure.h"
#include "core/data_folder.h"
#include "core/link_url.h"
#include "core/platform/msg_advice.h"
#include "core/platform/msg_advice_ok_cancel.h"
#include "core/switchable_boxes.h"
#include "support/fake_opener.h"
#include "support/modal_answer.h"
#include "support/temp_folder.h"

namespace {

class QtMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataFolder = temp.folder();
    fnInstallQtMessages();
  }
  void TearDown() override {
    fnSetMessageService(nullptr);
    DataFolder.clear();
  }

  TTempFolder temp;
};

// The player's hand on a switchable box: ticks the box or not, then presses
// the button.
TModalAnswerer::TAnswer press(const char* button, bool tick) {
  return [=](QWidget* box) {
    auto* notAgain = box->findChild<QCheckBox*>("chkNotDisplay");
    ASSERT_NE(notAgain, nullptr);
    if (tick) notAgain->click();
    box->findChild<QPushButton*>(button)->click();
  };
}

}  // namespace

TEST_F(QtMessagesTest, AdviceIsRememberedOnlyWhenTheBoxIsTicked) {
  for (const bool tick : {false, true}) {
    TModalAnswerer player({press("btnOK", tick)});
    fnShowAdviceMsg("Cards are small.", "Msg_Cards_Medium_800x600");
    EXPECT_EQ(player.shown(), 1);
    EXPECT_EQ(fnCfgReadString(kShowMessagesSection, "Msg_Cards_Medium_800x600", "?"), tick ? "N" : "?");
  }
  TModalAnswerer player;
  fnShowAdviceMsg("Cards are small.", "Msg_Cards_Medium_800x600");
  EXPECT_EQ(player.shown(), 0);
}

TEST_F(QtMessagesTest, ConfirmationIsRememberedOnlyAfterOk) {
  const struct {
    const char* button;
    bool tick;
    bool answer;
    const char* stored;
  } cases[] = {
      {"btnCancel", false, false, "?"},
      {"btnOK", false, true, "?"},
      // OK is the only answer that may be remembered: a stored "N" answers
      // every later confirmation with OK.
      {"btnCancel", true, false, "?"},
      {"btnOK", true, true, "N"},
  };
  for (const auto& c : cases) {
    TModalAnswerer player({press(c.button, c.tick)});
    EXPECT_EQ(fnConfirmAdvice("Start again?", "Full_Screen_Help"), c.answer) << c.button << c.tick;
    EXPECT_EQ(player.shown(), 1);
    EXPECT_EQ(fnCfgReadString(kShowConfirmationsSection, "Full_Screen_Help", "?"), c.stored) << c.button << c.tick;
  }
  TModalAnswerer player;
  EXPECT_TRUE(fnConfirmAdvice("Start again?", "Full_Screen_Help"));
  EXPECT_EQ(player.shown(), 0);
}

TEST_F(QtMessagesTest, ClosingTheConfirmationAnswersNo) {
  TModalAnswerer player({[](QWidget* box) { box->close(); }});
  EXPECT_FALSE(fnConfirmAdvice("Start again?", "Restart"));
  EXPECT_EQ(player.shown(), 1);
}

TEST_F(QtMessagesTest, SwitchedOffKeysShowNothing) {
  temp.write("Cfg.dat", "[Show_Messages]\r\nA=N\r\n[Show_Confirmations]\r\nB=N\r\nC=n\r\n");
  TModalAnswerer player({press("btnCancel", false)});
  fnShowAdviceMsg("a", "A");
  EXPECT_TRUE(fnConfirmAdvice("b", "B"));
  EXPECT_EQ(player.shown(), 0);
  EXPECT_FALSE(fnConfirmAdvice("c", "C"));  // only a capital "N" switches off
  EXPECT_EQ(player.shown(), 1);
}

// Kept with the other settings the folder refused: off for the run, and on
// again in a run that starts without them.
TEST_F(QtMessagesTest, UnwritablePreferencesKeepTheBoxesOffForTheRun) {
  temp.write("blocked", "a file where the folder should be");
  DataFolder = temp / "blocked/";
  // The failed write itself was reported once already.
  fnSetCfgWriteFailureSaid(true);
  TModalAnswerer player({press("btnOK", true), press("btnOK", true), press("btnOK", true), press("btnOK", true)});
  for (int i = 0; i < 2; ++i) {
    fnShowAdviceMsg("a", "A");
    EXPECT_TRUE(fnConfirmAdvice("b", "B"));
  }
  EXPECT_EQ(player.shown(), 2);
  fnForgetRefusedIniChanges();
  fnShowAdviceMsg("a", "A");
  EXPECT_TRUE(fnConfirmAdvice("b", "B"));
  EXPECT_EQ(player.shown(), 4);
  fnForgetRefusedIniChanges();
  fnSetCfgWriteFailureSaid(false);
}

TEST_F(QtMessagesTest, BoxesShowTheirTexts) {
  TModalAnswerer player({
      [](QWidget* box) {
        auto* form = qobject_cast<TfrmMsgAdvice*>(box);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "Information");
        EXPECT_EQ(form->lblMessage->text(), "Deck <folder>\nchanged");
        EXPECT_EQ(form->chkNotDisplay->text(), "&Don't show this message box again");
        EXPECT_EQ(form->Notebook1->currentIndex(), 1);
        form->btnOK->click();
      },
      [](QWidget* box) {
        auto* form = qobject_cast<TfrmMsgAdviceOKCancel*>(box);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "Information");
        EXPECT_EQ(form->lblMessage->text(), "Press F11");
        EXPECT_TRUE(form->btnCancel->isVisible());
        form->btnCancel->click();
      },
      [](QWidget* box) {
        auto* form = qobject_cast<TfrmMsgAdviceOKCancel*>(box);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->btnCancel->isVisible());
        const int left = form->btnOK->mapTo(form, QPoint(0, 0)).x();
        EXPECT_NEAR(left, (form->width() - form->btnOK->width()) / 2, 1);
        form->btnOK->click();
      },
      [](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->icon(), QMessageBox::Information);
        EXPECT_EQ(message->text(), "Saved <b>1</b>");
        EXPECT_EQ(message->textFormat(), Qt::PlainText);
        message->button(QMessageBox::Ok)->click();
      },
      [](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->icon(), QMessageBox::Critical);
        EXPECT_EQ(message->windowTitle(), "Error");
        message->button(QMessageBox::Ok)->click();
      },
  });
  fnShowAdviceMsg("Deck <folder>\nchanged", "Deck", 1);
  EXPECT_FALSE(fnConfirmAdvice("Press F11", "Help"));
  EXPECT_TRUE(fnConfirmAdvice("Press F11", "Help", false));
  fnShowInfoMsg("Saved <b>1</b>");
  fnMessages().showError("Error", "Cannot find file:");
  EXPECT_EQ(player.shown(), 5);
}

// A data folder of 300 characters, and one long name without a slash: the
// box wraps them inside its edges, and what is copied from it is the path.
TEST_F(QtMessagesTest, ALongPathWrapsInsideItsBox) {
  std::string path = "/home/player/";
  for (int i = 0; path.size() < 290; ++i) path += std::string(40, char('a' + i)) + "/";
  path += std::string(250 - 13, 'n');
  const auto fitsInside = [](QWidget* box, QLabel* label) {
    ASSERT_NE(label, nullptr);
    box->adjustSize();
    EXPECT_LT(label->minimumSizeHint().width(), 500);
    EXPECT_LE(box->width(), 1000);
    EXPECT_LE(label->mapTo(box, QPoint(label->width(), 0)).x(), box->width());
    EXPECT_GE(label->width(), label->minimumSizeHint().width());
  };
  const std::string shown = "Data folder:\r\r" + path;
  QString copied;
  TModalAnswerer player({
      [&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text().remove(QChar(0x200B)), QString::fromLatin1(shown));
        fitsInside(box, box->findChild<QLabel*>("qt_msgbox_label"));
        QGuiApplication::clipboard()->setText(message->text());
        copied = QGuiApplication::clipboard()->text();
        message->button(QMessageBox::Ok)->click();
      },
      [&](QWidget* box) {
        auto* form = qobject_cast<TfrmMsgAdvice*>(box);
        ASSERT_NE(form, nullptr);
        fitsInside(box, form->lblMessage);
        form->btnOK->click();
      },
  });
  fnShowInfoMsg(shown);
  fnShowAdviceMsg(shown, "Folder", 0);
  EXPECT_EQ(player.shown(), 2);
  EXPECT_EQ(copied, QString::fromLatin1(shown));
}

namespace {
class TRecordingHandler : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};
}  // namespace

TEST(OpenLink, GoesToTheDesktopOrReportsAWrongKind) {
  const TFakeOpener qtHandlersOnly(TFakeOpener::None);
  TRecordingHandler handler;
  for (const char* scheme : {"http", "mailto"}) QDesktopServices::setUrlHandler(scheme, &handler, "open");
  THeadlessMessages messages;
  fnSetMessageService(&messages);

  EXPECT_TRUE(fnOpenLink("http", "www.corvanta.example"));
  EXPECT_TRUE(fnOpenLink("Email", "support@corvanta.example"));
  EXPECT_FALSE(fnOpenLink("news", "corvanta.example"));

  ASSERT_EQ(handler.opened.size(), 2);
  EXPECT_EQ(handler.opened[0], QUrl("http://www.corvanta.example"));
  EXPECT_EQ(handler.opened[1], QUrl("mailto:support@corvanta.example"));
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Error in parameters"});

  fnSetMessageService(nullptr);
  for (const char* scheme : {"http", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
}

// The player reads that nothing opened, whenever the desktop says so, and
// copies the address from the box.
TEST_F(QtMessagesTest, ALinkNoProgramTookIsReportedWithTheAddressToCopy) {
  const struct {
    const char* kind;
    const char* target;
    const char* address;
  } cases[] = {
      {"HTTP", "https://scores.corvanta.example/overall/", "https://scores.corvanta.example/overall/"},
      {"HTTP", "www.corvanta.example", "http://www.corvanta.example"},
      {"EMAIL", "newsletter@corvanta.example?subject=Subscribe", "newsletter@corvanta.example"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const TFakeOpener opener(TFakeOpener::NoMethod, 200);
    QString shown;
    bool selectable = false;
    TModalAnswerer player({[&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(message, nullptr);
      shown = message->text();
      for (const QLabel* label : message->findChildren<QLabel*>())
        if (label->text() == shown) selectable = label->textInteractionFlags() & Qt::TextSelectableByMouse;
      message->button(QMessageBox::Ok)->click();
    }});
    EXPECT_TRUE(fnOpenLink(c.kind, c.target)) << "on its way";
    EXPECT_EQ(player.shown(), 0) << "the window waited for the desktop";
    ASSERT_TRUE(QTest::qWaitFor([&player] { return player.shown() > 0; }, 10000)) << "nothing said";
    EXPECT_TRUE(opener.awaitEnded());
    EXPECT_EQ(player.shown(), 1);
    EXPECT_EQ(shown.toStdString(), fnLinkFailedText(c.kind, c.target));
    EXPECT_TRUE(shown.contains(c.address));
    EXPECT_TRUE(selectable);
  }
  // A link a program took says nothing.
  const TFakeOpener opener(TFakeOpener::Takes, 200);
  TModalAnswerer player;
  EXPECT_TRUE(fnOpenLink("HTTP", "www.corvanta.example"));
  EXPECT_TRUE(opener.awaitEnded());
  EXPECT_EQ(player.shown(), 0);
  EXPECT_EQ(opener.addresses(), std::vector<std::string>{"http://www.corvanta.example"});
}

#include "qt_messages_test.moc"
