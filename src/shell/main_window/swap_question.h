#pragma once
// The question before the swap game's one exchange, as a message box over
// the main window.
class QWidget;

void fnInstallSwapQuestion(QWidget* owner);
