#pragma once
// What goes into which library: the main library and the add-on package.
#include <QString>

struct PlanOptions {
  QString decksFolder;    // the card-deck package's SVG folder
  QString stagingFolder;  // pictures, sounds and .qrc lists for rcc
  QString addOnFolder;    // where the add-on catalogues go (the program's plus/)
};

// Writes every library's files and .qrc list; returns the number of resources.
int writeLibraries(const PlanOptions& options);
