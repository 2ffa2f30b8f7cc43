#pragma once
// Runs a check in a child process without the right to override file
// permissions (root gives it up by becoming "nobody"), so that a read-only
// folder really refuses writes. The check's result, or nothing when the child
// could not be set up.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

inline std::optional<bool> fnRunUnprivileged(const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    // Nothing may leave the child but its exit: an escaping exception would
    // run the rest of the test program in it.
    try {
      ::_exit(check() ? 1 : 0);
    } catch (...) {
      ::_exit(3);
    }
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
    return std::nullopt;
  return WEXITSTATUS(status) == 1;
}
