#include "core/link_url.h"

#include <gtest/gtest.h>

TEST(LinkUrl, KindAndSchemePrefix) {
  const struct {
    const char* kind;
    const char* target;
    std::optional<std::string> expected;
  } cases[] = {
      {"EMAIL", "support@corvanta.example", "mailto:support@corvanta.example"},
      {"email", "a@b.example", "mailto:a@b.example"},
      {"HTTP", "www.corvanta.example", "http://www.corvanta.example"},
      {"http", "www.corvanta.example/scores", "http://www.corvanta.example/scores"},
      {"HTTP", "http://corvanta.example", "http://corvanta.example"},
      {"HTTP", "https://corvanta.example", "https://corvanta.example"},
      {"HTTP", "HTTPS://corvanta.example", "HTTPS://corvanta.example"},
      {"HTTP", "httpcorvanta.example", "http://httpcorvanta.example"},
      {"HTTP", "ftp://corvanta.example", "http://ftp://corvanta.example"},
      {"FTP", "corvanta.example", std::nullopt},
      {"", "corvanta.example", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fnLinkUrl(c.kind, c.target), c.expected) << c.kind << " " << c.target;
}

TEST(LinkUrl, AFailedLinkNamesWhatToCopy) {
  const struct {
    const char* kind;
    const char* target;
    const char* expected;
  } cases[] = {
      {"HTTP", "https://scores.corvanta.example/overall/",
       "The web page could not be opened: no web browser took it.\r\rIts address, to copy into a browser:\r"
       "https://scores.corvanta.example/overall/"},
      {"http", "www.corvanta.example",
       "The web page could not be opened: no web browser took it.\r\rIts address, to copy into a browser:\r"
       "http://www.corvanta.example"},
      {"EMAIL", "support@corvanta.example",
       "The mail form could not be opened: no mail program took it.\r\rWrite from your mail program to:\r"
       "support@corvanta.example"},
      {"Email", "newsletter@corvanta.example?subject=Subscribe Corvanta Newsletter -  Email: a@b.example",
       "The mail form could not be opened: no mail program took it.\r\rWrite from your mail program to:\r"
       "newsletter@corvanta.example\rSubject: Subscribe Corvanta Newsletter -  Email: a@b.example"},
      {"EMAIL", "news@corvanta.example?cc=x@y.example&subject=Hello&body=Hi",
       "The mail form could not be opened: no mail program took it.\r\rWrite from your mail program to:\r"
       "news@corvanta.example\rSubject: Hello"},
      {"EMAIL", "news@corvanta.example?",
       "The mail form could not be opened: no mail program took it.\r\r"
       "Write from your mail program to:\rnews@corvanta.example"},
  };
  for (const auto& c : cases) EXPECT_EQ(fnLinkFailedText(c.kind, c.target), c.expected) << c.target;
}
