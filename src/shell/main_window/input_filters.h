#pragma once
// Filters of the player's input while the program animates or is paused
// (a deal or a move blocks it: render/input_block.h). One filter at a time sits in front of every window of the
// application; removing it puts the normal handling back.
#include <QObject>

enum class TInputFilterKind {
  // A key or button press stops the display or animation and is swallowed.
  Animation,
  // A key or button press resumes the game and is swallowed.
  Pause,
};

class TInputFilter : public QObject {
 public:
  explicit TInputFilter(TInputFilterKind kind) : kind_(kind) {}
  TInputFilterKind kind() const { return kind_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TInputFilterKind kind_;
};

// Installs the filter of that kind in place of any other.
void fnInstallInputFilter(TInputFilterKind kind);
// Puts the normal handling back.
void fnRemoveInputFilter();
// The kind installed; false when none.
bool fnInputFilterInstalled(TInputFilterKind kind);

// Ends an interruptible display or animation: true when one was running.
bool StopAnimation();
