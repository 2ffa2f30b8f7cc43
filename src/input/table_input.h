#pragma once
// Connects the mouse of the table's window to the press, the drag and the
// release: presses, releases and double clicks run under the input block,
// so nothing the player does meanwhile re-enters them.
class QWidget;

// The input lives as long as the widget; mouse tracking is switched on.
void fnAttachTableInput(QWidget* table);
