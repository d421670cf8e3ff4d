#include "fuzz/Fuzzer.h"

#include "core/Files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

/// Puts the seeds into the corpus, which is the last argument if that is a folder.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Finds the picture plugins.
    static const QCoreApplication application(*argc, *argv);
    // The decoders complain of every damaged picture.
    QLoggingCategory::setFilterRules("*.warning=false\n*.info=false\n*.debug=false");

    const QString corpus = QCoreApplication::arguments().last();
    if (QFileInfo(corpus).isDir()) {
        for (int index = 0; const QByteArray &seed : fenniq::fuzz::seeds())
            REQUIRE(fenniq::writeFile(corpus + "/seed-" + QString::number(index++), seed));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    fenniq::fuzz::check(QByteArray(data, qsizetype(size)));
    return 0;
}
