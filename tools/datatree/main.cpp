#include "tools/datatree/datatree.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: datatree DIST_DIR CONTENT_DIR\n");
        return 2;
    }
    DataTree tree(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    try {
        writeShellFiles(tree);
        writePatternBooks(tree);
        writeImperialBook(tree);
        writeRhymeBooks(tree);
        writeAssistantFiles(tree);
        writeAppreciationCollections(tree);
        writeAuthorsCollections(tree);
        writeReadingLibrary(tree);
        writeLicences(tree);
        writeFirstStartState(tree);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datatree: %s\n", e.what());
        return 1;
    }
    std::printf("datatree: %d files written\n", tree.filesWritten());
    return 0;
}
