#pragma once
// What runs the first time the main window is activated: caption, menus,
// reminders, the players check, then the held game or the game chooser.

// The application's activation handler; the first call does the work.
void fnAppActivate();

// [Parameters] Run_Exe, the number of program starts (0 when missing).
int fnReadRunCount();

// Day numbers as the preferences store them: days since 30 December 1899.
int fnTodayDayNumber();

// Whether the product-news reminder is due on day `today`; keeps
// [Parameters] Rem_Web_New up to date.
bool fnWebReminderDue(int today);
