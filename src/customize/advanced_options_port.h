#pragma once
// How the Customize dialog reaches the advanced dialog: the runner shows it
// modally over the owner with the options and, after its OK, leaves the
// chosen values in them and answers true.
#include <functional>

#include "customize/advanced_options.h"

class QWidget;

using TAdvancedOptionsRunner = std::function<bool(QWidget* owner, TAdvancedOptions& options)>;

// Installs the runner (an empty one gives back the default, which changes nothing).
void fnSetAdvancedOptionsRunner(TAdvancedOptionsRunner runner);
bool fnRunAdvancedOptions(QWidget* owner, TAdvancedOptions& options);
