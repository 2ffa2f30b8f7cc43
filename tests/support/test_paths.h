#pragma once
// Folders and programs of this build and source tree that the tests read. The
// build writes their values into a file of its own, so that no other test file
// changes with the folder the tree was cloned to (and each stays in ccache).
extern const char* const kTestProgramDir;   // the program folder with its data files
extern const char* const kPlayScripts;      // tests/play
extern const char* const kSourceDir;        // the source tree's root
extern const char* const kGameNumberProbe;  // what a fresh start draws first
extern const char* const kTestLocales;      // the German locale compiled for the tests
extern const char* const kProgramBinary;    // the program as the desktop starts it
