#include "core/platform/full_screen.h"

C_TFullScreen::C_TFullScreen(QObject* owner) : QObject(owner) {}

void C_TFullScreen::SetFullscreen(bool value) {
  if (value == m_bFullscreen || !m_Form) return;
  if (value) enter();
  else leave();
  m_bFullscreen = value;
}

// Changing the window flags hides the window; it comes back only if it was
// shown, since the caller may hide it around the switch.
void C_TFullScreen::enter() {
  QWidget& form = *m_Form;
  const bool visible = form.isVisible();
  m_SavedFlags = form.windowFlags();
  m_SavedState = form.windowState();
  m_SavedGeometry =
      m_SavedState & (Qt::WindowMaximized | Qt::WindowFullScreen) ? form.normalGeometry() : form.geometry();
  form.setWindowFlags(m_SavedFlags | Qt::FramelessWindowHint);
  form.setWindowState((m_SavedState & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
  form.setVisible(visible);
}

void C_TFullScreen::leave() {
  QWidget& form = *m_Form;
  const bool visible = form.isVisible();
  form.setWindowFlags(m_SavedFlags);
  form.setWindowState(Qt::WindowNoState);
  form.setGeometry(m_SavedGeometry);
  form.setWindowState(m_SavedState);
  form.setVisible(visible);
}
