#include "shell/tables/working_folder.h"

namespace workfolder {
namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

// Folder names of the reading lists, in the order of ReadingList.
constexpr const char* kReadingFolders[kReadingLists] = {"唐诗鉴赏", "宋词鉴赏", "常用典故", "楹联鉴赏",
                                                        "常用信息", "元曲鉴赏", "vev诗词鉴赏", "红楼梦诗词鉴赏"};

QStringList fromUtf8(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

} // namespace

QString draftPath(int number) { return QStringLiteral("save\\tc%1.rtf").arg(number); }

StateKind stateFileKind(int number)
{
    if (number == kWorkCategoryFile || number == kDraftTabNameFile) return StateKind::List;
    const bool rich = (number >= 1 && number <= 11) || number == 16 || number == 17 || number == 21 || number == 26 ||
                      number == 27;
    return rich ? StateKind::Rich : StateKind::Plain;
}

QString stateFileReadPath(int number) { return QStringLiteral("Tem\\") + twoDigits(number) + QStringLiteral(".dat"); }
QString stateFileWritePath(int number) { return QStringLiteral("tem\\") + twoDigits(number) + QStringLiteral(".dat"); }

QStringList defaultWorkCategories() { return fromUtf8({"律诗", "绝句", "词", "曲", "对联", "古风", "散文", "杂记"}); }
QStringList defaultDraftTabNames()
{
    return fromUtf8({"作品一", "作品二", "作品三", "作品四", "作品五", "作品六", "作品七", "作品八"});
}

QString readingCatalogue(ReadingList list)
{
    return QStringLiteral("Data\\") + QString::fromUtf8(kReadingFolders[static_cast<int>(list)]) +
           QStringLiteral("\\list.txt");
}

std::array<ReadingList, kReadingLists> readingLists()
{
    return {ReadingList::Tang,        ReadingList::Song, ReadingList::Allusions,       ReadingList::Couplets,
            ReadingList::Information, ReadingList::Yuan, ReadingList::FifthCollection, ReadingList::RedChamber};
}

} // namespace workfolder
