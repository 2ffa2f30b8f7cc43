// Every command and link of the program that opens a web page or a mail form,
// on a desktop where no program takes it: the player is told, and given the
// address to copy.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "core/build_constants.h"
#include "core/cfg_register.h"
#include "core/text_utils.h"
#include "program_fixture.h"
#include "shell/help/newsletter_windows.h"
#include "shell/stats/stats_overall.h"
#include "shell/stats/web_pages.h"
#include "stats/overall_score.h"
#include "support/fake_opener.h"

namespace {

using TAnswer = ProgramFixture::TAnswer;

struct TLinkRow {
  const char* name;
  std::string address;  // as the box shows it
  // Opens the link; `failure` answers the box that says it failed.
  std::function<void(ProgramFixture&, const TAnswer& failure)> open;
};

void PrintTo(const TLinkRow& row, std::ostream* out) { *out << row.name; }

// A click on a label's link, as the player makes it.
void clickLink(QWidget* window, const char* nameOrAddress) {
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->objectName() == nameOrAddress || label->text().contains(nameOrAddress)) {
      QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
      return;
    }
  ADD_FAILURE() << "no link " << nameOrAddress;
}

// Opens a window of the program with a command, does `inside` in it, and closes it.
void inWindow(ProgramFixture& f, const char* command, const TAnswer& failure,
              const std::function<void(QWidget*)>& inside, std::deque<TAnswer> more = {}) {
  std::deque<TAnswer> answers{ProgramFixture::later([inside](QWidget* box) {
    inside(box);
    ProgramFixture::cancel(box);
  })};
  answers.insert(answers.end(), more.begin(), more.end());
  answers.push_back(failure);
  f.answerNext(std::move(answers));
  f.command(command).trigger();
}

const TLinkRow kRows[] = {
    {"Help: home page", fnWebPageAddress(TWebPage::Home),
     [](ProgramFixture& f, const TAnswer& failure) {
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
       inWindow(f, "mnuAbout", failure, [](QWidget* about) { clickLink(about, build::kWebAddress); });
     }},
    {"Overall champions", build::kOverallChampionsAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       inWindow(f, "mnuOverallScore", failure, [](QWidget* ranking) { clickLink(ranking, "lblWWWChampion"); });
     }},
    {"Overall score entry page", build::kOverallEntryAddress,
     [](ProgramFixture& f, const TAnswer& failure) {
       fnUpdateOverallScore(0, fnTrimStr(fnReadCfgField(m_PlayerName)), 50, 60, false);
       inWindow(f, "mnuOverallScore", failure,
                [](QWidget* ranking) { ranking->findChild<QPushButton*>("btnInternet")->click(); },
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
                  signUp->findChild<QLineEdit*>("edtEmail")->setText("ann@corvanta.example");
                  signUp->findChild<QPushButton*>("btnOK")->click();
                })});
     }},
};

class LinkFailures : public ProgramFixture, public ::testing::WithParamInterface<TLinkRow> {};

TEST_P(LinkFailures, ThePlayerIsToldAndGivenTheAddress) {
  startProgram();
  const TFakeOpener opener(TFakeOpener::NoMethod);
  QString said;
  GetParam().open(*this, [&said](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    if (!message) {
      ADD_FAILURE() << "an unexpected box: " << box->metaObject()->className();
      return ProgramFixture::cancel(box);
    }
    said = message->text();
    message->button(QMessageBox::Ok)->click();
  });
  EXPECT_TRUE(answerer_->allAnswered()) << "a window on the way did not open";
  EXPECT_EQ(opener.addresses().size(), 1u) << "the desktop was asked once";
  EXPECT_TRUE(said.contains("could not be opened")) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromLatin1(GetParam().address))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, LinkFailures, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TLinkRow>& info) {
                           std::string name;
                           for (const char c : std::string(info.param.name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
