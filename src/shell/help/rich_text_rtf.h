#pragma once
// Rich text as a comments file keeps it: paragraphs of text in bold, italic
// and underline, written as Rich Text Format and read back. Reading skips
// what it does not know (font and colour tables, pictures, other groups
// marked ignorable), so files of other editors give their text.
#include <QTextDocument>
#include <string>

std::string fnDocumentToRtf(const QTextDocument& document);
// Replaces the document's content.
void fnRtfToDocument(const std::string& rtf, QTextDocument& document);
