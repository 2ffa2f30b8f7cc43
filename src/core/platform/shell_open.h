#pragma once
// Hands a web address, a mail link or a file to the desktop's default handler.
#include <QString>
#include <functional>

inline constexpr int kShellOpenOk = 33;
inline constexpr int kShellFileNotFound = 2;
inline constexpr int kShellNoHandler = 31;

// Above 32 when the request is on its way, like the callers expect. Shows the
// busy cursor while the desktop takes the request. A target without a scheme
// is a file. A web or mail address goes to xdg-open when there is one, which
// is followed until it ends without holding the window: `failed` runs once,
// from the event loop, when it could not start or ended in a failure.
int fnShellOpen(const QString& target, std::function<void()> failed = {});
