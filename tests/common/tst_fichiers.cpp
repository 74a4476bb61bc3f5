#include "../support/fichiers.h"
#include "common/fichiers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void lectureBorneeSelonLeFichier();
};

// A bound of gigabytes (the address book's) must cost a small file nothing: with the address
// space held to what the process uses and 256 MB more, a small file still reads.
void TestFichiers::lectureBorneeSelonLeFichier()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves terabytes of address space");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer reserves terabytes of address space");
#endif
#endif
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("petit"));
    const QByteArray contenu(1000, 'x');
    QVERIFY(ecrireFichier(chemin, contenu));

    QFile statm(QStringLiteral("/proc/self/statm"));
    QVERIFY(statm.open(QIODevice::ReadOnly));
    const qint64 utilise = statm.readAll().split(' ').first().toLongLong() * 4096;
    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_AS, &avant), 0);
    rlimit borne = avant;
    borne.rlim_cur = rlim_t(utilise + (qint64(256) << 20));
    if (avant.rlim_max != RLIM_INFINITY && borne.rlim_cur > avant.rlim_max)
        QSKIP("the address space is already held lower");
    QCOMPARE(setrlimit(RLIMIT_AS, &borne), 0);
    QByteArray lu;
    QString erreur;
    bool ok = false;
    try {
        ok = LectureBornee(chemin, TailleMaximaleValeurs(27321), lu, &erreur);
    } catch (const std::bad_alloc &) {
        erreur = QStringLiteral("std::bad_alloc");
    }
    setrlimit(RLIMIT_AS, &avant);
    QVERIFY2(ok, qPrintable(erreur));
    QCOMPARE(lu, contenu);
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
