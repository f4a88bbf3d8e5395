#pragma once
#include <QString>

// The web and mail addresses the shell windows open, kept in one place.
namespace addresses {

// A book of classical verse on an online library: the text links of the start page.
inline const QString bookPage = QStringLiteral("https://zh.wikisource.org/wiki/%E5%85%A8%E5%94%90%E8%A9%A9");
// The news page shown inside the program.
inline const QString newsPage = QStringLiteral("https://velmora.example.org/news/");
// The product's home page (about box).
inline const QString homePage = QStringLiteral("https://velmora.example.org/");
// The maker's mail link (about box).
inline const QString mailLink = QStringLiteral("mailto:velmora@example.org");

} // namespace addresses
