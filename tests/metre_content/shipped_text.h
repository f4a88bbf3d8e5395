#pragma once
// Reading the shipped data tree (build/dist) as a reader of its documents sees it.
#include <QString>
#include <QStringList>

namespace shipped {

// The plain text of a shipped RTF document, or a null string when it is missing.
QString documentText(const QString& programPath);
// A shipped plain-text file in code page 936, or a null string when it is missing.
QString plainText(const QString& programPath);

// The characters a rhyme-group document lists, in order: every character of a line made of
// Chinese characters only, and every character marked with the groups it also stands in
// ("中〔去声一送〕"). Prose lines, which carry punctuation, list nothing.
QStringList rhymeCharacters(const QString& documentText);

// Whether `c` (one character, possibly a surrogate pair) is a Chinese character.
bool isHan(const QString& c);
// The characters of `text`, each as one string (surrogate pairs kept together).
QStringList characters(const QString& text);

} // namespace shipped
