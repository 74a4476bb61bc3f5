// The dBase reader of the administration's pupil table, through a file as the import opens it:
// the table is walked as the import walks it, every field of every record read.
#include "cible.h"
#include "platform/tabledbase.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static QTemporaryDir dossier;
    FUZZ_VERIFIE(dossier.isValid());
    {
        QFile f(dossier.filePath(QStringLiteral("F_ELE.DBF")));
        FUZZ_VERIFIE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_VERIFIE(f.write(reinterpret_cast<const char *>(donnees), qint64(taille)) == qint64(taille));
    }
    TableDBase table;
    if (!table.ouvre(dossier.path(), QStringLiteral("f_ele.dbf")))
        return 0;
    const int champs = table.nombreChamps();
    // More records than a class holds, but a bound: a header may announce millions.
    for (int r = 0; r < 60 && !table.fin(); ++r, table.suivant())
        for (int c = -1; c <= champs; ++c)
            if (const auto t = table.texte(c))
                FUZZ_VERIFIE(c >= 0 && c < champs);
    return 0;
}
