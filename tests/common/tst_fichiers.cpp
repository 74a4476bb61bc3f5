/*
 * Tests the file helpers: LectureBornee reads a whole file up to a size bound, RaisonDeRefus
 * reports why a path would not be read, and EcritureSure writes bytes to a path. ecrireFichier,
 * lireFichier and DelivrancePipe come from the tests' support header and set up or check the
 * files. The tests rely on Linux features: /proc/self/statm, RLIMIT_AS, mkfifo and symbolic links.
 */
#include "../support/fichiers.h"
#include "common/fichiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

class TestFichiers : public QObject
{
    Q_OBJECT
private slots:
    void lectureBorneeSelonLeFichier();
    void seulUnFichierEstLu();
    void liensSansFichierAuBout();
    void nomLePlusLong();
};

// A bound of gigabytes (the address book's) must cost a small file nothing: with the address
// space held to what the process uses and 256 MB more, a small file still reads.
void TestFichiers::lectureBorneeSelonLeFichier()
{
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves very large address ranges, so a cap on the address space would
    // break the process rather than test the read.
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
    // The first field of statm is the total program size in pages, turned into bytes assuming
    // 4096-byte pages.
    const qint64 utilise = statm.readAll().split(' ').first().toLongLong() * 4096;
    rlimit avant{};
    QCOMPARE(getrlimit(RLIMIT_AS, &avant), 0);
    rlimit borne = avant;
    // The cap is the current use plus 256 MiB (256 << 20 = 268435456 bytes), far below the bound
    // passed to the read.
    borne.rlim_cur = rlim_t(utilise + (qint64(256) << 20));
    // A soft limit cannot be raised above the hard one, so the test is skipped rather than having
    // setrlimit fail.
    if (avant.rlim_max != RLIM_INFINITY && borne.rlim_cur > avant.rlim_max)
        QSKIP("the address space is already held lower");
    QCOMPARE(setrlimit(RLIMIT_AS, &borne), 0);
    QByteArray lu;
    QString erreur;
    bool ok = false;
    try {
        // An allocation sized to the bound rather than to the file would go past the cap and
        // throw. The catch turns that into an error message, so the limit is restored before any
        // check can end the test.
        ok = LectureBornee(chemin, TailleMaximaleValeurs(27321), lu, &erreur);
    } catch (const std::bad_alloc &) {
        erreur = QStringLiteral("std::bad_alloc");
    }
    setrlimit(RLIMIT_AS, &avant);
    QVERIFY2(ok, qPrintable(erreur));
    QCOMPARE(lu, contenu);
}

// A named pipe, a folder or a device is refused at once, never opened: a pipe would wait for ever.
void TestFichiers::seulUnFichierEstLu()
{
    QTemporaryDir dossier;
    const QString pipe = dossier.filePath(QStringLiteral("pipe.not"));
    // A FIFO made with mode 0600, which would block an open for reading until a writer appears.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString fichier = dossier.filePath(QStringLiteral("vrai.not"));
    QVERIFY(ecrireFichier(fichier, "12"));
    QVERIFY(QFile::link(fichier, dossier.filePath(QStringLiteral("lien.not"))));
    QVERIFY(QFile::link(pipe, dossier.filePath(QStringLiteral("lienpipe.not"))));

    // The four paths are a pipe, a link to the pipe, a folder and a device. Each must be refused
    // whether it is reached directly or through a link.
    for (const QString &chemin : {pipe, dossier.filePath(QStringLiteral("lienpipe.not")), dossier.path(),
                                  QStringLiteral("/dev/zero")}) {
        QVERIFY2(RaisonDeRefus(chemin, 1000) == RaisonPasUnFichier, qPrintable(chemin));
        QByteArray lu = "avant";
        QString erreur;
        bool ok = true;
        {
            // The object lives only for the read inside the block and is destroyed before the
            // checks.
            const DelivrancePipe delivrance(pipe);
            ok = LectureBornee(chemin, 1000, lu, &erreur);
        }
        QVERIFY2(!ok, qPrintable(chemin));
        QCOMPARE(erreur, QStringLiteral("ce n'est pas un fichier"));
        // On refusal, the output buffer keeps its old contents.
        QCOMPARE(lu, QByteArray("avant"));
    }
    // A regular file, a link to one, and a path that does not exist yet all get an empty reason.
    for (const QString &chemin : {fichier, dossier.filePath(QStringLiteral("lien.not")), dossier.filePath(QStringLiteral("absent"))})
        QVERIFY2(RaisonDeRefus(chemin, 1000).isEmpty(), qPrintable(chemin));
    QByteArray lu;
    // A link to a regular file is followed and the target's bytes are read.
    QVERIFY(LectureBornee(dossier.filePath(QStringLiteral("lien.not")), 1000, lu));
    QCOMPARE(lu, QByteArray("12"));
}

// A link to a file not made yet makes that file and stays a link; a loop of links writes nothing.
void TestFichiers::liensSansFichierAuBout()
{
    QTemporaryDir dossier;
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("b")));
    // The link's target is relative and resolves from the link's own folder, so the write lands in
    // b/.
    QVERIFY(QFile::link(QStringLiteral("b/nouveau.not"), dossier.filePath(QStringLiteral("lien.not"))));
    QString erreur;
    QVERIFY2(EcritureSure(dossier.filePath(QStringLiteral("lien.not")), "neuf", &erreur), qPrintable(erreur));
    QCOMPARE(lireFichier(dossier.filePath(QStringLiteral("b/nouveau.not"))), QByteArray("neuf"));
    // symLinkTarget returns the absolute path, which shows the link still exists as a link after
    // the write.
    QCOMPARE(QFile::symLinkTarget(dossier.filePath(QStringLiteral("lien.not"))), dossier.filePath(QStringLiteral("b/nouveau.not")));

    QVERIFY(QFile::link(QStringLiteral("boucle2"), dossier.filePath(QStringLiteral("boucle1"))));
    QVERIFY(QFile::link(QStringLiteral("boucle1"), dossier.filePath(QStringLiteral("boucle2"))));
    // Two links pointing at each other never reach a file, so the write fails with a non-empty
    // message.
    QVERIFY(!EcritureSure(dossier.filePath(QStringLiteral("boucle1")), "perdu", &erreur));
    QVERIFY(!erreur.isEmpty());
    QStringList attendus{"b", "boucle1", "boucle2", "lien.not"};
    // The listing includes hidden and system entries and shows only the four entries made here,
    // sorted by name, so the failed write left nothing behind.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             attendus);
}

// The longest name the system takes (255 bytes, accents counted as two) saves, and saves again.
void TestFichiers::nomLePlusLong()
{
    QTemporaryDir dossier;
    // In UTF-8, é takes two bytes: 123 × 2 = 246, plus the nine ASCII bytes, gives 255.
    const QString nom = QString(123, u'é') + QStringLiteral("_3eB1.not"); // 246 + 9 bytes
    QCOMPARE(QFile::encodeName(nom).size(), 255);
    const QString chemin = dossier.filePath(nom);
    // The second pass writes over an existing file of that name.
    for (const QByteArray &octets : {QByteArray("premier"), QByteArray("second")}) {
        QString erreur;
        QVERIFY2(EcritureSure(chemin, octets, &erreur), qPrintable(erreur));
        QCOMPARE(lireFichier(chemin), octets);
        // Hidden files are listed too, so the single entry shows the folder holds nothing but the
        // target after each write.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{nom});
    }
}

QTEST_GUILESS_MAIN(TestFichiers)
#include "tst_fichiers.moc"
