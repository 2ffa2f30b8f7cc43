#pragma once
// Connects the statistics windows to the program: the main window's
// statistics and hi-score commands, the hi-score window of a new entry and
// the conversion of an older hi-score file at the first activation.
class TfrmMain;

void fnConnectStatistics(TfrmMain& window);
void fnDisconnectStatistics();
