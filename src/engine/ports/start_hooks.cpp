/*
 * Defines the one shared StartHooks, whose pointers are null until assigned.
 */
#include "engine/ports/start_hooks.h"

TStartHooks StartHooks;
