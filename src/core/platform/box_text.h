#pragma once
// The text of the program's boxes: a long path wraps inside the box, can be
// selected, and is copied as written.
#include <QLabel>
#include <QMessageBox>
#include <QString>
#include <string>

// The text of a box from Latin-1 bytes: a long path or address may break
// after its slashes, and anywhere in a long run without one, where a box
// would cut it off at its edge. The breaks take no room.
QString fnBoxText(const std::string& text);
QString fnBoxText(const QString& text);

// The text as written, without the breaks of fnBoxText.
QString fnUnbrokenBoxText(QString shown);

// The player may select the text of Label; while it lives, what is copied
// leaves the breaks of fnBoxText behind.
void fnMakeBoxTextCopyable(QLabel* label);

// The answer of a box that nobody is there to answer: the one that decides
// nothing (Cancel, No ...), else the box's only answer.
QMessageBox::StandardButton fnUnattendedAnswer(QMessageBox::StandardButtons buttons);

// A box of the given kind and buttons on plain Latin-1 Text, shown through
// fnBoxText and copyable as written. Answers the button pressed. Once the
// session ends, the text goes to the standard error stream instead and the
// box answers as nobody would.
QMessageBox::StandardButton fnRunMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                            const std::string& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
