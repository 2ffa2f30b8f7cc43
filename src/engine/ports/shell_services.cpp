/*
 * Hands out the installed shell services, or one shared headless object whose fields persist
 * between calls.
 */
#include "engine/ports/shell_services.h"

namespace {
THeadlessShell headlessShell;
TShellServices* current = nullptr;
}  // namespace

void fnSetShellServices(TShellServices* services) { current = services; }
TShellServices& fnShellServices() { return current ? *current : headlessShell; }
