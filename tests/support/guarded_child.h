#pragma once
// Runs a check in a child process that is ended when it runs longer than
// `seconds` (a generous bound, never a measure of speed): a check that would
// wait for ever fails instead of hanging the test. The check's result, or
// nothing when the child was ended or died.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

inline std::optional<bool> fnRunGuarded(unsigned seconds, const std::function<bool()>& check) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(seconds);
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
