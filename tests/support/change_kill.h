#pragma once
// The fault-injection shim of the crash tests: every change a process makes
// to a file (a write to a regular file, a truncation, a rename, a removal)
// passes through it. Armed, it ends the process right before the n-th
// change, as a kill at that moment would; a test arms it in a child process.
//
// The hooks below run on whichever thread makes the change, the sync thread
// too, one call at a time. Setting one waits for a call under way, and the
// old hook is never called after; a hook never waits for another thread. A
// test waits for the syncs it started (fnWaitForSyncs) before it changes or
// drops a hook, so that the hook sees all of them.
#include <sys/types.h>

#include <functional>

// Ends the process with _exit(0) before the n-th change from now; 0 disarms.
void fnKillBeforeChange(int n);

// Runs `before` right before each change while set (the changes it makes
// itself pass uncounted): a test keeps there what a kill would leave.
void fnBeforeEachChange(std::function<void()> before);

// Runs `synced` with the descriptor of each fsync while set.
void fnOnEachSync(std::function<void(int fd)> synced);

// While set, fsync fails with EIO for each descriptor `fails` picks (the
// syncs of its own thread and of any other).
void fnFailSyncs(std::function<bool(int fd)> fails);

// Runs `work` in a child process killed before its n-th change, once the
// syncs under way are done. True when the kill came; false when the work ran
// to its end (exit 7) first.
bool fnRunKilledBeforeChange(int n, const std::function<void()>& work);
