#pragma once
// What the catalogue holds of a custom game that is deleted: its record in
// GAM_CUST.DAT, its favorites entries, its autoplay preference and its place
// among the recent games. The statistics are the shell's to clear.
class TIniFile;

// False when GAM_CUST.DAT could not be saved; the preferences are cleaned anyway.
bool fnForgetCustomGame(TIniFile& prefs, int code);
