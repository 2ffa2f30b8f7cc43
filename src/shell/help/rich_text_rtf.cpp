#include "shell/help/rich_text_rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

namespace {

void appendEscaped(std::string& out, const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u == 0x2029 || u == 0x2028) {
      out += "\\line ";
    } else if (u == '\t') {
      out += "\\tab ";
    } else if (u >= 0x20 && u < 0x80) {
      out += static_cast<char>(u);
    } else if (u >= 0xA0 && u < 0x100) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned>(u));
      out += hex;
    } else if (u >= 0x100) {
      // Signed 16 bits, then the character readers without Unicode show.
      out += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
    }
  }
}

struct TStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool skip = false;  // inside a group whose text is not shown
  int unicodeSkip = 1;
};

class TRtfReader {
 public:
  TRtfReader(const std::string& rtf, QTextDocument& document) : in_(rtf), cursor_(&document) {}

  void read() {
    styles_.push_back({});
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        styles_.push_back(styles_.back());
        groupStart_ = true;
        continue;
      }
      if (c == '}') {
        if (styles_.size() > 1) styles_.pop_back();
        groupStart_ = false;
        continue;
      }
      if (c == '\\') {
        control();
        groupStart_ = false;
        continue;
      }
      groupStart_ = false;
      if (c == '\r' || c == '\n') continue;
      text(QChar(static_cast<unsigned char>(c)));
    }
  }

 private:
  TStyle& style() { return styles_.back(); }

  void text(QChar c) {
    if (style().skip) return;
    QTextCharFormat format;
    format.setFontWeight(style().bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style().italic);
    format.setFontUnderline(style().underline);
    cursor_.insertText(QString(c), format);
  }

  void control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      switch (c) {
        case '\\':
        case '{':
        case '}': text(QChar(c)); break;
        case '~': text(QChar(0xA0)); break;
        case '_': text(QChar('-')); break;
        case '\'': text(QChar(hexByte())); break;
        case '*': style().skip = true; break;
        case '\r':
        case '\n': paragraph(); break;
        default: break;
      }
      return;
    }
    std::string word;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) word += in_[pos_++];
    bool hasNumber = false;
    long number = 0;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      hasNumber = true;
      if (number < 1000000) number = number * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) number = -number;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    apply(word, hasNumber, number);
  }

  void apply(const std::string& word, bool hasNumber, long number) {
    static const std::set<std::string> kHiddenGroups = {"fonttbl", "colortbl", "stylesheet", "info",      "pict",
                                                        "header",  "footer",   "object",     "themedata", "generator"};
    if (groupStart_ && kHiddenGroups.count(word)) {
      style().skip = true;
      return;
    }
    const bool on = !hasNumber || number != 0;
    if (word == "b") style().bold = on;
    else if (word == "i") style().italic = on;
    else if (word == "ul") style().underline = on;
    else if (word == "ulnone") style().underline = false;
    else if (word == "plain") style().bold = style().italic = style().underline = false;
    else if (word == "par") paragraph();
    else if (word == "line") text(QChar(0x2028));
    else if (word == "tab") text(QChar('\t'));
    else if (word == "uc" && hasNumber) style().unicodeSkip = static_cast<int>(number);
    else if (word == "u" && hasNumber) {
      text(QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number)));
      skipFallback();
    }
  }

  // The characters that stand for a \u character in readers without Unicode.
  void skipFallback() {
    for (int n = 0; n < style().unicodeSkip && pos_ < in_.size(); ++n) {
      if (in_[pos_] == '\\' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'') pos_ += 4;
      else if (in_[pos_] == '{' || in_[pos_] == '}' || in_[pos_] == '\\') break;
      else ++pos_;
    }
  }

  unsigned char hexByte() {
    unsigned value = 0;
    for (int n = 0; n < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_])); ++n, ++pos_) {
      const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(in_[pos_])));
      value = value * 16 + static_cast<unsigned>(h <= '9' ? h - '0' : h - 'a' + 10);
    }
    return static_cast<unsigned char>(value);
  }

  void paragraph() {
    if (style().skip) return;
    cursor_.insertBlock();
  }

  const std::string& in_;
  size_t pos_ = 0;
  QTextCursor cursor_;
  std::vector<TStyle> styles_;
  bool groupStart_ = false;
};

}  // namespace

std::string fnDocumentToRtf(const QTextDocument& document) {
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}\r\n\\f0\\fs16 ";
  bool bold = false, italic = false, underline = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin()) out += "\\par\r\n";
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      const bool b = format.fontWeight() >= QFont::Bold;
      if (b != bold) out += b ? "\\b " : "\\b0 ";
      if (format.fontItalic() != italic) out += format.fontItalic() ? "\\i " : "\\i0 ";
      if (format.fontUnderline() != underline) out += format.fontUnderline() ? "\\ul " : "\\ulnone ";
      bold = b;
      italic = format.fontItalic();
      underline = format.fontUnderline();
      appendEscaped(out, fragment.text());
    }
  }
  return out + "\\par\r\n}\r\n";
}

void fnRtfToDocument(const std::string& rtf, QTextDocument& document) {
  document.clear();
  TRtfReader(rtf, document).read();
  // The writer ends the text with a paragraph mark; it is no empty line.
  QTextCursor last(&document);
  last.movePosition(QTextCursor::End);
  if (document.blockCount() > 1 && last.block().text().isEmpty()) last.deletePreviousChar();
}
