#include "shell/stats/web_pages.h"

#include "core/build_constants.h"
#include "core/platform/qt_messages.h"
#include "core/text_utils.h"

std::string fnWebPageAddress(TWebPage page) {
  std::string site = build::kWebAddress;
  while (!site.empty() && site.back() == '/') site.pop_back();
  switch (page) {
    case TWebPage::Home: return build::kWebAddress;
    case TWebPage::Support: return site + "/support.htm";
    case TWebPage::Contact: return site + "/contact.htm";
    case TWebPage::Download: return site + "/download.htm";
    case TWebPage::ProductNews: return site + "/whatsnew.htm";
    case TWebPage::Newsletter: return site + "/newsletter.htm";
  }
  return build::kWebAddress;
}

void fnOpenWebPage(TWebPage page) { fnOpenLink("HTTP", fnWebPageAddress(page)); }

std::string fnNewsletterMail(const std::string& name, const std::string& email) {
  std::string mail = std::string(build::kNewsletterMailbox) + "?subject=Subscribe Corvanta Newsletter - ";
  const std::string trimmedName = fnRTrimStr(name);
  if (!trimmedName.empty()) mail += " Name: " + trimmedName + " - ";
  return mail + " Email: " + fnRTrimStr(email);
}
