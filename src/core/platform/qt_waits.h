#pragma once
// Connects the waits of core/waits.h to the Qt event loop.
#include <functional>

class TWaitHost;

// The Qt event loop's host; install it once the QApplication exists.
TWaitHost& fnQtWaitHost();
void fnInstallQtWaits();

// How a busy wait paints the table before blocking. By default every widget
// that asked for an update is repainted synchronously; the table painter may
// replace that with its own flush (an empty function restores the default).
void fnSetPaintFlush(std::function<void()> flush);

// What else a busy wait keeps current while no timer fires: the game clock's
// panel. It shows the time and starts no other work (empty: nothing).
void fnSetWaitClock(std::function<void()> show);
