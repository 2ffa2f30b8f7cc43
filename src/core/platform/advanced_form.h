#pragma once
// Base of the program's windows. They are designed in "Tahoma"; where that
// font is missing the base puts the system's own interface font in its place,
// so the windows stay readable.
#include <QDialog>
#include <QString>
#include <functional>

class QAbstractButton;

inline constexpr const char* kDesignFontFamily = "Tahoma";

class C_TAdvancedForm : public QDialog {
  Q_OBJECT
 public:
  explicit C_TAdvancedForm(QWidget* owner = nullptr);

  // The fallback runs on the first show, once every widget of the window
  // exists; a window may run it earlier (it runs only once).
  void fnApplyFontFallback();
  void setVisible(bool visible) override;

  // The button Esc clicks, where Esc is more than Cancel (the comments'
  // Close, which keeps what was typed); the end of the session gives the
  // same answer. None: Esc cancels.
  void setEscapeButton(QAbstractButton* button) { m_EscapeButton = button; }
  QAbstractButton* escapeButton() const { return m_EscapeButton; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool m_FontFallbackApplied = false;
  QAbstractButton* m_EscapeButton = nullptr;
};

// The family that takes the design font's place.
QString fnFallbackFontFamily();

// Whether the design font is missing; asked of the system once per run.
bool fnDesignFontMissing();

// Test seam: replaces the question "is this font installed?" (an empty
// function puts fnFontInstalled back) and forgets the remembered answer.
void fnSetFontInstalledQuery(std::function<bool(const QString&)> query);
