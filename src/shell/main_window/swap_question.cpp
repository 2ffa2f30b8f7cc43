#include "shell/main_window/swap_question.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "special/swap_games.h"

namespace {
class TSwapQuestionBox : public TSwapQuestion {
 public:
  bool askExchange() override {
    const QMessageBox::StandardButton answer =
        QMessageBox::question(owner, QStringLiteral("Exchange"),
                              QStringLiteral("Would you like to exchange the position of these two cards?\n"
                                             "You may perform this action only once during a game."),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
  }
  // The window may go before the question does.
  QPointer<QWidget> owner;
};

TSwapQuestionBox& box() {
  static TSwapQuestionBox question;
  return question;
}
}  // namespace

void fnInstallSwapQuestion(QWidget* owner) {
  box().owner = owner;
  fnSetSwapQuestion(&box());
}
