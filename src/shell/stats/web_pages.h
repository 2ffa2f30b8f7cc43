#pragma once
// The product's web pages and the newsletter mail. The program only hands
// them to the desktop (browser, mail program); it sends nothing itself.
#include <string>

enum class TWebPage { Home, Support, Contact, Download, ProductNews, Newsletter };

std::string fnWebPageAddress(TWebPage page);

// Opens the page in the desktop's browser; a failure is not reported.
void fnOpenWebPage(TWebPage page);

// The sign-up mail: the mailbox with its subject naming the player (when a
// name is given) and the address to sign up.
std::string fnNewsletterMail(const std::string& name, const std::string& email);
