#pragma once
// Plays the player in front of modal boxes: each box that opens while the
// answerer lives is handed to the next answer in turn. Boxes beyond the
// answers given are rejected, so a test never hangs on one.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class TModalAnswerer {
 public:
  using TAnswer = std::function<void(QWidget* box)>;

  explicit TModalAnswerer(std::deque<TAnswer> answers = {}) : m_Answers(std::move(answers)) {
    m_Timer.setInterval(5);
    QObject::connect(&m_Timer, &QTimer::timeout, [this] { answerOpenBox(); });
    m_Timer.start();
  }

  // How many boxes opened.
  int shown() const { return m_Shown; }
  // Every answer given was used.
  bool allAnswered() const { return m_Answers.empty(); }

  // Windows kept for the whole run (the chooser, the game-won dialog) are
  // answered again each time they open.
  static void forgetClosedBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (!window->isVisible()) window->setProperty(kAnsweredMark, false);
  }

 private:
  // Boxes made one after the other may share an address, so each is marked.
  static constexpr const char* kAnsweredMark = "answeredByTest";

  void answerOpenBox() {
    // A kept window that closed and opens again is a new box to answer.
    forgetClosedBoxes();
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box->property(kAnsweredMark).toBool()) return;
    box->setProperty(kAnsweredMark, true);
    ++m_Shown;
    if (m_Answers.empty()) {
      if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
      return;
    }
    TAnswer answer = std::move(m_Answers.front());
    m_Answers.pop_front();
    answer(box);
  }

  std::deque<TAnswer> m_Answers;
  QTimer m_Timer;
  int m_Shown = 0;
};
