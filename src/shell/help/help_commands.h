#pragma once
// The small windows of the Help and Tools menus joined to the main window:
// about box, newsletter, web pages, tip of the day, product-news reminder and
// game comments, and the first activation's hooks to them.
class TfrmMain;

void fnConnectHelpCommands(TfrmMain& window);
