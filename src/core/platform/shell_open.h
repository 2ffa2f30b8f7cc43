#pragma once
// Hands a web address, a mail link or a file to the desktop's default handler.
#include <QString>

inline constexpr int kShellOpenOk = 33;
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellNoHandler = 31;

// Above 32 on success, like the callers expect. Shows the busy cursor while
// the desktop takes the request. A target without a scheme is a file. A web
// or mail address goes to xdg-open when there is one, which says whether a
// program took it.
int fnShellOpen(const QString& target);
