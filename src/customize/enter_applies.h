#pragma once
// Enter in a number field of a dialog applies the number there, rather than
// pressing the dialog's default button.
#include <functional>

class QWidget;

void fnMakeEnterApply(QWidget* field, std::function<void()> apply);
