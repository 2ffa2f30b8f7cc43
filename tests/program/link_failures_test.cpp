// Every command and link of the program that opens a web page or a mail form:
// on a desktop where no program takes it the player is told, and given the
// address to copy, however long the desktop takes to say so; the window goes
// on while it tries.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "program_fixture.h"
#include "shell/later_windows.h"
#include "shell/help/newsletter_windows.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/web_pages.h"
#include "stats/overall_score.h"
#include "stats/stat_files.h"
#include "stats/web_values.h"
#include "support/fake_opener.h"

namespace {

using TAnswer = ProgramFixture::TAnswer;

// One link as the player reaches it. Its steps have to queue `failure` behind the answers for the
// windows on the way, because the queued answers serve the boxes in the order they come up.
struct TLinkRow {
  const char* name;
  std::string address;  // as the box shows it
  // Opens the link; `failure` answers the box that says it failed.
  std::function<void(ProgramFixture&, const TAnswer& failure)> open;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as the raw bytes of the struct.
void PrintTo(const TLinkRow& row, std::ostream* out) { *out << row.name; }

// A click on a label's link, as the player makes it.
void clickLink(QWidget* window, const char* nameOrAddress) {
  // The search goes through nested children too and takes the first label that matches either by
  // object name or by a piece of its text.
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->objectName() == nameOrAddress || label->text().contains(nameOrAddress)) {
      // The point is 4 pixels from the left edge at half height, so (4, 10) in a label 20 pixels
      // high. A link drawn away from the left edge would be missed.
      QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
      // Stops at the first match, since a second click would break the tests' count of one
      // request.
      return;
    }
  // Records the failure without throwing, so the caller still goes on to cancel the window.
  ADD_FAILURE() << "no link " << nameOrAddress;
}

// Opens a window of the program with a command, does `inside` in it, and closes it.
void inWindow(ProgramFixture& f, const char* command, const TAnswer& failure,
              const std::function<void(QWidget*)>& inside, std::deque<TAnswer> more = {}) {
  // `inside` is copied into the answer, which may run after the caller's temporary is gone. The
  // window is cancelled only once `inside` has returned.
  std::deque<TAnswer> answers{ProgramFixture::later([inside](QWidget* box) {
    inside(box);
    ProgramFixture::cancel(box);
  })};
  // The order is the window itself, then the windows opened from it, then the failure box. The
  // overall score entry page thus queues three answers: ranking, entry, failure.
  answers.insert(answers.end(), more.begin(), more.end());
  answers.push_back(failure);
  // The answers must be in place before the trigger, which does not return while a modal window it
  // opened is still up.
  f.answerNext(std::move(answers));
  f.command(command).trigger();
}

// The names also serve as keys for row() and, stripped by rowName(), as test names, so they must
// stay distinct when only letters and digits are left.
const TLinkRow kRows[] = {
    {"Help: home page", fnWebPageAddress(TWebPage::Home),
     [](ProgramFixture& f, const TAnswer& failure) {
       // No window stands between this command and the link, so the failure box is the only one to
       // answer.
       f.answerNext({failure});
       f.command("mnuCorvantaHomePage").trigger();
     }},
    {"Help: product news", fnWebPageAddress(TWebPage::ProductNews),
     [](ProgramFixture& f, const TAnswer& failure) {
       f.answerNext({failure});
       f.command("mnuProductNews").trigger();
     }},
    {"Help: update", fnWebPageAddress(TWebPage::Download),
     [](ProgramFixture& f, const TAnswer& failure) {
       f.answerNext({failure});
       f.command("mnuUpdate").trigger();
     }},
    {"About: the web site", build::kWebAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuAbout", failure, [](QWidget* about) { clickLink(about, "lblWeb"); });
     }},
    {"About: technical information", fnWebPageAddress(TWebPage::Support),
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuAbout", failure, [](QWidget* about) { clickLink(about, "lblSupport"); });
     }},
    {"About: contacts", fnWebPageAddress(TWebPage::Contact),
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuAbout", failure, [](QWidget* about) { clickLink(about, "lblMail"); });
     }},
    {"Upgrades reminder", fnWebPageAddress(TWebPage::ProductNews),
     [](ProgramFixture& f, const TAnswer& failure) {
       // The reminder is shown by a direct call and not by a menu command, so inWindow() cannot be
       // used and the same order of answers is built by hand.
       f.answerNext({ProgramFixture::later([](QWidget* reminder) {
                       reminder->findChild<QPushButton*>("Button1")->click();
                       ProgramFixture::cancel(reminder);
                     }),
                     failure});
       LaterWindows.showWebReminder();
     }},
    {"Overall champions", build::kOverallChampionsAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuOverallScore", failure, [](QWidget* ranking) { clickLink(ranking, "lblWWWChampion"); });
     }},
    {"Overall score entry page", build::kOverallEntryAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       // The score is stored under the configured player name before the ranking is opened, so the
       // window comes up with it already there.
       fnUpdateOverallScore(0, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
       inWindow(f, "mnuOverallScore", failure,
                [](QWidget* ranking) { ranking->findChild<QPushButton*>("btnInternet")->click(); },
                {ProgramFixture::later([](QWidget* entry) {
                  // Here the link is a line edit and not a label, so clickLink() would not find
                  // it; the click goes to the middle of the field.
                  auto* web = entry->findChild<QLineEdit*>("edtWeb");
                  QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
                  ProgramFixture::cancel(entry);
                })});
     }},
    {"Single-game champions", build::kSingleGameChampionsAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuSingleGame", failure, [](QWidget* publishing) { clickLink(publishing, "lblWeb"); });
     }},
    {"Single-game score entry page", build::kSingleGameEntryAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       // A stored game code that is not a number counts as 0.
       fnUpdateInternetGameValues(fnStrToIntDef(fnReadCfgField(m_GameCode), 0), fnCurrentPlayer(), true, false);
       inWindow(f, "mnuSingleGame", failure,
                [](QWidget* publishing) { publishing->findChild<QPushButton*>("btnInternet")->click(); },
                {ProgramFixture::later([](QWidget* entry) {
                  auto* web = entry->findChild<QLineEdit*>("edtWeb");
                  QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
                  ProgramFixture::cancel(entry);
                })});
     }},
    {"Newsletter page", fnWebPageAddress(TWebPage::Newsletter),
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuNewsletter", failure, [](QWidget* news) { news->findChild<QPushButton*>("btnSend")->click(); },
                {ProgramFixture::later([](QWidget* signUp) {
                  clickLink(signUp, "lblWWW");
                  ProgramFixture::cancel(signUp);
                })});
     }},
    {"Newsletter mail", build::kNewsletterMailbox,
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuNewsletter", failure, [](QWidget* news) { news->findChild<QPushButton*>("btnSend")->click(); },
                {ProgramFixture::later([](QWidget* signUp) {
                  // The field is filled before OK is pressed. This sign-up window is left by its
                  // OK button, where the newsletter page row cancels it.
                  signUp->findChild<QLineEdit*>("edtEmail")->setText("ann@corvanta.example");
                  signUp->findChild<QPushButton*>("btnOK")->click();
                })});
     }},
};

// The reference points into kRows and stays valid for the whole run. An unknown name throws, so a
// renamed row cannot silently drop out of the late suite.
const TLinkRow& row(const std::string& name) {
  for (const TLinkRow& row : kRows)
    if (row.name == name) return row;
  throw std::invalid_argument(name);
}

class LinkFailures : public ProgramFixture, public ::testing::WithParamInterface<TLinkRow> {
 protected:
  // The defaults describe a run in which nothing happened: no box, no request, no sign of the
  // window going on.
  struct TOutcome {
    QString said;  // the box after the link, if any
    std::size_t asked = 0;
    bool windowWentOn = false;  // while the opener ran
  };

  // Follows the row's link to an opener that ends `afterMs` after the
  // window's thread has seen it run.
  TOutcome follow(TFakeOpener::TKind kind, int afterMs) {
    startProgram();
    const TFakeOpener opener(kind, afterMs, TFakeOpener::Held);
    TOutcome outcome;
    QTimer watch;
    // The timer fires only while the window's thread handles events, so a tick that finds the
    // opener running proves the thread is not blocked. That tick also releases the held opener;
    // later ticks may do so again.
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!opener.running()) return;
      outcome.windowWentOn = true;
      opener.letGo();
    });
    // Started before the link is opened, because opening it may not return until the windows on
    // the way are closed.
    watch.start(10);
    GetParam().open(*this, [&outcome](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      if (!message) {
        // Any other box is a failure, yet it is cancelled so that the program does not stay
        // waiting in it.
        ADD_FAILURE() << "an unexpected box: " << box->metaObject()->className();
        return ProgramFixture::cancel(box);
      }
      // The text is read before OK is clicked, as the box may be gone afterwards.
      outcome.said = message->text();
      message->button(QMessageBox::Ok)->click();
    });
    EXPECT_TRUE(opener.awaitAddresses(1)) << "a window on the way did not open";
    EXPECT_TRUE(opener.awaitEnded());
    // The box can come up after the opener has ended, so it gets up to 10 seconds more. An opener
    // that takes the link owes no box, and there is nothing to wait for.
    if (kind == TFakeOpener::NoMethod) {
      EXPECT_TRUE(QTest::qWaitFor([&outcome] { return !outcome.said.isEmpty(); }, 10000)) << "nothing was said";
    }
    // Counted last, so that a second request made during the waits would show up as 2.
    outcome.asked = opener.addresses().size();
    return outcome;
  }
};

TEST_P(LinkFailures, AFailureIsToldWithTheAddressAndTheWindowGoesOnMeanwhile) {
  const TOutcome outcome = follow(TFakeOpener::NoMethod, 500);
  EXPECT_EQ(outcome.asked, 1u) << "the desktop was asked once";
  EXPECT_TRUE(outcome.said.contains("could not be opened")) << outcome.said.toStdString();
  // The box has to carry the row's own address, which also shows that the steps reached the
  // intended link and not a neighbouring one.
  EXPECT_TRUE(outcome.said.contains(QString::fromLatin1(GetParam().address))) << outcome.said.toStdString();
  EXPECT_TRUE(outcome.windowWentOn) << "the window waited for the desktop";
}

TEST_P(LinkFailures, ALinkAProgramTookSaysNothing) {
  const TOutcome outcome = follow(TFakeOpener::Takes, 500);
  EXPECT_EQ(outcome.asked, 1u);
  // An empty text means that no message box was answered by the time the opener had ended.
  EXPECT_TRUE(outcome.said.isEmpty()) << outcome.said.toStdString();
  EXPECT_TRUE(outcome.windowWentOn) << "the window waited for the desktop";
}

// xdg-open trying one program after another takes seconds to give up.
class LinkFailuresLate : public LinkFailures {};

// The opener runs 3000 ms after its release instead of 500, and the wait for the box starts only
// once it has ended, so the delay does not use up those 10 seconds.
TEST_P(LinkFailuresLate, AnOpenerThatFailsAfterSecondsIsStillHeard) {
  const TOutcome outcome = follow(TFakeOpener::NoMethod, 3000);
  EXPECT_EQ(outcome.asked, 1u);
  EXPECT_TRUE(outcome.said.contains(QString::fromLatin1(GetParam().address))) << outcome.said.toStdString();
}

std::string rowName(const ::testing::TestParamInfo<TLinkRow>& info) {
  std::string name;
  // GoogleTest does not accept spaces or punctuation in parameter names: "About: the web site"
  // becomes "Aboutthewebsite". The cast is needed because std::isalnum is undefined for negative
  // char values.
  for (const char c : std::string(info.param.name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, LinkFailures, ::testing::ValuesIn(kRows), rowName);
// Three rows keep the slow suite short, each costing at least 3 seconds. They cover a link with no
// window on the way, one inside a window, and one behind two windows.
INSTANTIATE_TEST_SUITE_P(Commands, LinkFailuresLate,
                         ::testing::Values(row("Overall champions"), row("Help: home page"), row("Newsletter mail")),
                         rowName);

}  // namespace
