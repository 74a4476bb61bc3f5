// Runs a fuzz target once over every file of the folders (or files) given: the seeds and the
// inputs kept from earlier runs, as a regression test in builds without libFuzzer.
#include "cible.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    int fichiers = 0;
    for (int i = 1; i < argc; ++i) {
        const QString chemin = QFile::decodeName(argv[i]);
        QStringList entrees;
        if (QFileInfo(chemin).isDir()) {
            QDirIterator it(chemin, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                entrees << it.next();
            entrees.sort();
        } else {
            entrees << chemin;
        }
        for (const QString &e : entrees) {
            QFile f(e);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "illisible : %s\n", qPrintable(e));
                return 1;
            }
            const QByteArray o = f.readAll();
            std::fprintf(stderr, "%s (%lld octets)\n", qPrintable(e), static_cast<long long>(o.size()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(o.constData()), size_t(o.size()));
            ++fichiers;
        }
    }
    // A folder left empty would make the replay prove nothing.
    if (fichiers == 0) {
        std::fprintf(stderr, "aucune entrée rejouée\n");
        return 1;
    }
    std::printf("%d entrées rejouées sans défaut\n", fichiers);
    return 0;
}
