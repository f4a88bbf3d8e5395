#pragma once
#include <QString>

// Find a common ci tune by its name, one of its other names or a short form. The typed
// text is compared whole, without trimming or folding, with the keys in a fixed order;
// the first equal key wins. The tune's name as the list shows it is always a key.
namespace metre {

// The row of the tune in the 常用词谱 list (0 to 109), or -1 when no key is equal.
int findCommonTune(const QString& typed);

// Number of keys, for the tests.
int commonTuneKeyCount();

} // namespace metre
