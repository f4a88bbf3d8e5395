#pragma once
#include <QString>

// The compiled-in tables hold their texts as UTF-8 literals.
inline QString tableText(const char* utf8) { return QString::fromUtf8(utf8); }
