#pragma once
// Web addresses the publishing windows show: a click opens the page.
class QLabel;
class QLineEdit;
class QWidget;

QLabel* fnNewLinkLabel(QWidget* parent, const char* name, const char* address);
// A read-only edit holding the address.
QLineEdit* fnNewLinkEdit(QWidget* parent, const char* name, const char* address);
