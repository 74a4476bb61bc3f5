/*
 * Checks the class file format. It covers the column-to-field table, where term values sit, the
 * byte layout written by FichierClasse::encode, reading back through lire, decode and
 * decodeTampon, and saving with enregistre and charge. A DonneesFichierClasse holds a tampon grid
 * of stored values, a grid of arrondis and an array of verrous. The file is part 1, the tampon,
 * followed by parts 2 and 3 of fixed combined size. The reader requires the marker text in
 * tampon(0, 0). A refused input must leave the caller's data untouched and give a reason. A save
 * must keep the old file when writing fails and remove only its own abandoned temporary copies.
 */
#include "../support/classetype.h"
#include "../support/fichiers.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using namespace EmplacementsClasse;

namespace {
// Parts 2 and 3 take 900 and 86 bytes whatever the data, so part 1's length is the file size minus
// 986.
constexpr qsizetype kTailleParties23 = 900 + 86;

DonneesFichierClasse classeMinimale()
{
    // The smallest data the reader accepts: the marker in slot (0, 0), and every other slot
    // default.
    DonneesFichierClasse d;
    d.tampon(0, 0) = ValeurStockee::texte(QString::fromLatin1(Marqueur));
    return d;
}
} // namespace

class TestFichierClasse : public QObject
{
    Q_OBJECT
private slots:
    void colonnesEtChamps_data();
    void colonnesEtChamps();
    void emplacementsDesTrimestres();
    void ordreDesOctets();
    void allerRetourIdentique();
    void octetsEnTrop();
    void fichierRefuse_data();
    void fichierRefuse();
    void tamponSeulSansMarqueur();
    void enregistrementSur();
    void echecEcritureGardeAncien();
};

void TestFichierClasse::colonnesEtChamps_data()
{
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("champ");
    // Each pair is (column, field).
    const int table[][2] = {{0, 13}, {1, 14}, {2, 15}, {3, 16}, {4, 17}, {5, 31}, {14, 40}, {15, 28}, {16, 25},
                            {17, 41}, {26, 50}, {27, 29}, {28, 26}, {29, 51}, {38, 60}, {39, 30}, {40, 27},
                            {41, 18}, {47, 24}, {48, 62}, {60, 74}};
    for (const auto &r : table)
        QTest::addRow("colonne %d", r[0]) << r[0] << r[1];
}

void TestFichierClasse::colonnesEtChamps()
{
    QFETCH(int, colonne);
    QFETCH(int, champ);
    QCOMPARE(ChampDeColonne[size_t(colonne)], champ);
}

void TestFichierClasse::emplacementsDesTrimestres()
{
    QCOMPARE(moyenneDevoir(1, 1).ligne, 15);
    QCOMPARE(moyenneDevoir(3, 10).ligne, 44);
    QCOMPARE(dateDevoir(2, 1).champ, 11);
    QCOMPARE(dateDevoir(2, 1).ligne, 15);
    QCOMPARE(appreciationClasse(3, 4).ligne, 12);
    QCOMPARE(noteMaximale(3, 10).champ, 6);
    // Every field of a pupil line is used once: no two columns share a slot.
    QSet<int> champs(ChampDeColonne.begin(), ChampDeColonne.end());
    QCOMPARE(champs.size(), 61);
    QVERIFY(!champs.contains(61) && !champs.contains(75));
}

void TestFichierClasse::ordreDesOctets()
{
    // Field outer: (0, 1) follows (0, 0), and (1, 0) comes only after the 76 lines of field 0.
    DonneesFichierClasse d = classeMinimale();
    d.tampon(0, 1) = ValeurStockee::texte(QStringLiteral("A"));
    d.tampon(1, 0) = ValeurStockee::entier(3);
    d.arrondis(1, 4) = -1;
    d.verrous[42] = 2;
    const QByteArray o = FichierClasse::encode(d);

    // Values are little-endian 16-bit. Slot (0, 0) is tag 8, length 0x19 = 25 and the 25 marker
    // bytes. Slot (0, 1) is tag 8, length 1 and "A". The 74 empty slots (0, 2) to (0, 75) then
    // take two zero bytes each. Slot (1, 0) is integer tag 2 with value 3.
    QByteArray attendu = QByteArray::fromHex("08001900") + "NouveauTypeEnregistrement" + QByteArray::fromHex("0800010041");
    attendu += QByteArray(74 * 2, '\0');
    attendu += QByteArray::fromHex("02000300");
    QCOMPARE(o.left(attendu.size()).toHex(), attendu.toHex());

    // 29 + 5 + 148 + 4 bytes cover the first 77 slots. The other 76*76-77 = 5699 slots are empty
    // at 2 bytes each, so part 1 is 11584 bytes.
    const qsizetype partie1 = 29 + 5 + 74 * 2 + 4 + (76 * 76 - 77) * 2;
    QCOMPARE(o.size(), partie1 + kTailleParties23);
    // Part 2 holds 9 two-byte values per pupil, with j counted from 1. arrondis(1, 4) therefore
    // sits (1*9+3)*2 = 24 bytes in, and -1 is written as FFFF.
    QCOMPARE(o.mid(partie1 + (1 * 9 + 3) * 2, 2), QByteArray::fromHex("FFFF")); // pupil 1, j = 4
    // Part 3 is 43 two-byte values, so lock 42 is its last pair.
    QCOMPARE(o.right(2), QByteArray::fromHex("0200"));                         // lock 42
}

void TestFichierClasse::allerRetourIdentique()
{
    const DonneesFichierClasse d = classeComplete();
    const QByteArray o = FichierClasse::encode(d);
    // Bounds only, since the exact size follows from the contents of classeComplete.
    QVERIFY2(o.size() > 15000 && o.size() < 40000, QByteArray::number(o.size()));

    QBuffer b;
    b.setData(o);
    b.open(QIODevice::ReadOnly);
    auto relu = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::lire(b, *relu));
    QVERIFY(relu->tampon == d.tampon);
    QVERIFY(relu->arrondis == d.arrondis);
    QCOMPARE(relu->verrous, d.verrous);
    // Re-encoding what was read gives the same bytes, so reading loses nothing the writer emits.
    QCOMPARE(FichierClasse::encode(*relu), o);
    QCOMPARE(relu->tampon(13, 1).enTexte(), QStringLiteral("ÉLÈVE1"));
}

void TestFichierClasse::octetsEnTrop()
{
    const DonneesFichierClasse d = classeComplete();
    const QByteArray o = FichierClasse::encode(d);
    auto relu = std::make_unique<DonneesFichierClasse>();
    // Bytes after part 3 are ignored: decode succeeds and the data re-encodes to the original
    // bytes.
    QVERIFY(FichierClasse::decode(o + QByteArray(500, '\x7F'), *relu));
    QCOMPARE(FichierClasse::encode(*relu), o);
}

void TestFichierClasse::fichierRefuse_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("pourquoi");
    const QByteArray o = FichierClasse::encode(classeComplete());
    const qsizetype partie1 = o.size() - kTailleParties23;
    const QString coupe = QStringLiteral("le fichier s'arrête à l'octet %1");
    // Only the start of each message is checked (startsWith below). For cut files it names the
    // offset where reading stopped.
    QTest::newRow("vide") << QByteArray() << QStringLiteral("le fichier s'arrête à l'octet 0, avant la fin de ses valeurs");
    QTest::newRow("coupé dans la partie 1") << o.left(partie1 / 2) << coupe.arg(partie1 / 2);
    QTest::newRow("coupé après la partie 1") << o.left(partie1) << coupe.arg(partie1);
    QTest::newRow("coupé dans la partie 2") << o.left(partie1 + 450) << coupe.arg(partie1 + 450);
    QTest::newRow("un octet de moins") << o.left(o.size() - 1) << coupe.arg(o.size() - 1);
    QByteArray tagFaux = o;
    // The marker slot takes bytes 0 to 28, so byte 29 is the tag of slot (0, 1). 5 is not a known
    // tag.
    tagFaux[29] = 5; // the tag of slot (0, 1)
    QTest::newRow("tag inconnu") << tagFaux << QStringLiteral("une valeur de type inconnu (5) à l'octet 29");
    QByteArray texteLong = FichierClasse::encode(classeMinimale());
    texteLong.truncate(29);
    // Slot (0, 1) claims a text of 0x7FFF = 32767 bytes while only 5 follow.
    texteLong += QByteArray::fromHex("0800FF7F") + "court";
    QTest::newRow("texte plus long que le fichier")
        << texteLong << QStringLiteral("le texte de 32767 octets commencé à l'octet 29 dépasse la fin du fichier");
    // A different marker text and an empty slot (0, 0) are refused with the same message.
    const QString marque = QStringLiteral("il ne commence pas par la marque d'un fichier Quabrelis 1.3 ou suivant");
    DonneesFichierClasse sansMarqueur = classeComplete();
    sansMarqueur.tampon(0, 0) = ValeurStockee::texte(QStringLiteral("AncienType"));
    QTest::newRow("sans marqueur") << FichierClasse::encode(sansMarqueur) << marque;
    sansMarqueur.tampon(0, 0) = ValeurStockee();
    QTest::newRow("marqueur vide") << FichierClasse::encode(sansMarqueur) << marque;
}

void TestFichierClasse::fichierRefuse()
{
    QFETCH(QByteArray, octets);
    // What the caller held before stays as it was: nothing half-filled.
    auto donnees = std::make_unique<DonneesFichierClasse>(classeMinimale());
    // These values differ from anything decoded, so a partial overwrite would show in the
    // comparisons.
    donnees->tampon(5, 5) = ValeurStockee::entier(42);
    donnees->arrondis(0, 1) = -1;
    const auto avant = std::make_unique<DonneesFichierClasse>(*donnees);
    QFETCH(QString, pourquoi);
    QString erreur;
    QVERIFY(!FichierClasse::decode(octets, *donnees, &erreur));
    QVERIFY2(erreur.startsWith(pourquoi), qPrintable(erreur)); // the reader says why
    QVERIFY(donnees->tampon == avant->tampon);
    QVERIFY(donnees->arrondis == avant->arrondis);
    QCOMPARE(donnees->verrous, avant->verrous);
}

void TestFichierClasse::tamponSeulSansMarqueur()
{
    DonneesFichierClasse d = classeComplete();
    d.tampon(0, 0) = ValeurStockee();
    const QByteArray o = FichierClasse::encode(d);
    const QByteArray partie1 = o.left(o.size() - kTailleParties23);
    auto t = std::make_unique<TamponClasse>();
    // decodeTampon reads part 1 alone. By default it needs the marker, and with false it accepts a
    // tampon without one.
    QVERIFY(!FichierClasse::decodeTampon(partie1, *t));
    QVERIFY(FichierClasse::decodeTampon(partie1, *t, false));
    QCOMPARE(t->operator()(14, 50).enTexte(), QStringLiteral("Prénom50"));
}

void TestFichierClasse::enregistrementSur()
{
    QTemporaryDir dossier;
    // An accented file name, so the saved path and the names of its copies hold non-ASCII
    // characters.
    const QString chemin = dossier.filePath("3èmeB.not");
    // A longer old content is cut at the end of part 3.
    QFile ancien(chemin);
    QVERIFY(ancien.open(QIODevice::WriteOnly));
    ancien.write(QByteArray(60000, 'x'));
    ancien.close();

    // Copies that killed saves left go with the next save, those named by the mark of the file's
    // name (5c78ffd8 for "3èmeB.not") as those of earlier versions, named by the name itself; a
    // teacher's own copies, whatever their names, never do, nor another file's copies.
    const QStringList aGarder{"3èmeB.not.backup", "3èmeB.not.ancien", "3èmeB.not.copie1", "3èmeB.not.2025ok",
                              "3èmeB.not.Ab12Cd", "3èmeB.not.bak", ".3èmeB.not.Ab12Cd", ".quabrelis.3èmeB.not.Ab12Cd",
                              ".quabrelis.3èmeB.not.Ab1.tmp", ".quabrelis.6A.not.Ab12Cd.tmp",
                              ".quabrelis.5c78ffd8.Ab12Cd", ".quabrelis.5c78ffd8.Ab12C.tmp", ".quabrelis.5c78ffd8.Ab-2Cd.tmp",
                              ".quabrelis.9532e61f.Ab12Cd.tmp", "5c78ffd8.Ab12Cd.tmp", ".5c78ffd8.Ab12Cd.tmp"};
    // Only these are removed. Each is hidden, is named after this file or its mark, and ends in
    // exactly six letters or digits plus ".tmp". A shorter suffix, a dash, a missing ".tmp",
    // another prefix or another file's name keeps a copy.
    const QStringList abandonnees{".quabrelis.3èmeB.not.Ab12Cd.tmp", ".quabrelis.3èmeB.not.zzzzzz.tmp",
                                  ".quabrelis.5c78ffd8.Ab12Cd.tmp", ".quabrelis.5c78ffd8.ZZZZZZ.tmp"};
    for (const QString &nom : aGarder + abandonnees)
        QVERIFY(ecrireFichier(dossier.filePath(nom), nom.toUtf8()));

    const DonneesFichierClasse d = classeComplete();
    QString erreur;
    QVERIFY2(FichierClasse::enregistre(chemin, d, &erreur), qPrintable(erreur));
    QCOMPARE(lireFichier(chemin), FichierClasse::encode(d));
    for (const QString &nom : aGarder)
        QCOMPARE(lireFichier(dossier.filePath(nom)), nom.toUtf8());
    QStringList attendus = aGarder;
    attendus << "3èmeB.not";
    attendus.sort();
    QStringList trouves = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden);
    trouves.sort();
    // The folder ends with exactly the kept files plus the saved one: no temporary copy is left
    // behind.
    QCOMPARE(trouves, attendus);

    auto relu = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::charge(chemin, *relu));
    QVERIFY(relu->tampon == d.tampon);
}

void TestFichierClasse::echecEcritureGardeAncien()
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("classe.not");
    const DonneesFichierClasse ancien = classeMinimale();
    QVERIFY(FichierClasse::enregistre(chemin, ancien));
    const QByteArray octetsAnciens = lireFichier(chemin);

    // A disk that fills up after 4 KB: the write fails part way.
    struct rlimit avant;
    getrlimit(RLIMIT_FSIZE, &avant);
    // Ignoring SIGXFSZ makes a write past the limit fail instead of ending the process. Limit and
    // handler are restored before any check that could leave the test early.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = avant;
    limite.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString erreur;
    // classeComplete encodes to well over 4096 bytes, so this save must run into the limit.
    const bool ok = FichierClasse::enregistre(chemin, classeComplete(), &erreur);
    setrlimit(RLIMIT_FSIZE, &avant);
    signal(SIGXFSZ, SIG_DFL);

    QVERIFY(!ok);
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(lireFichier(chemin), octetsAnciens);
    // A failed save leaves no temporary copy beside the old file.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"classe.not"});

    // A folder that does not exist fails too, and says so.
    QVERIFY(!FichierClasse::enregistre(dossier.filePath("absent/classe.not"), ancien));
}

QTEST_GUILESS_MAIN(TestFichierClasse)
#include "tst_fichierclasse.moc"
