/*
 * Tests the address book: how a Carnet turns into bytes and back, how the correspondents file is
 * loaded and saved in a temporary program folder, how entries are placed, removed and changed in
 * the block of their initial, and the helpers behind the entry dialog and the list. The book in
 * memory (Correspondants) and its flag (CarnetModifie) are shared globals, so init points the
 * program folder at the test's temporary folder, removes any correspondents folder or file there,
 * and calls ReinitialiseCarnet before each test. Several tests expect the book to start empty and
 * the flag cleared. Small helpers build entries and books and read a letter's block back as
 * "NOM|Prénom" strings.
 */
#include "addressbook/carnet.h"
#include "addressbook/saisie.h"
#include "classe/modquabrelis3.h"
#include "common/cp1252.h"
#include "../support/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace modAgenda;

namespace {

// Bytes of an empty book: 27321 values (1301 records of 21 fields), each empty value written as
// two zero bytes, so 54642 bytes in all, every one of them zero.
constexpr qsizetype kTailleVide = 27321 * 2;

// Only the surname and first name are set; the first name defaults to an empty string.
EntreeCorrespondant entree(const QString &nom, const QString &prenom = QString())
{
    EntreeCorrespondant e;
    e[Nom] = nom;
    e[Prenom] = prenom;
    return e;
}

// "NOM|Prénom" entries, committed in turn.
Carnet carnetAvec(const QStringList &noms)
{
    Carnet c;
    for (const QString &n : noms) {
        const QStringList p = n.split(u'|');
        // QVERIFY leaves its function with a bare return on failure, which only compiles in a
        // function returning void; the lambda gives it one, so carnetAvec can still return the
        // book. p.value(1) yields an empty first name when the string has no '|'.
        [&] { QVERIFY(c.insere(entree(p[0], p.value(1))).enregistree()); }();
    }
    return c;
}

// The block as "NOM|Prénom", slot by slot up to the first free slot, which must end it.
QStringList bloc(const Carnet &c, int lettre)
{
    QStringList noms;
    int place = 0;
    // First run: occupied slots from place 0 until the first free one.
    for (; place < PlacesParLettre && !Carnet::estLibre(c[Enregistrement(lettre, place)]); ++place)
        noms << c[Enregistrement(lettre, place)][Nom].enTexte() + u'|' + c[Enregistrement(lettre, place)][Prenom].enTexte();
    // Second run: any occupied slot after a free one shows as "<trou>", so a block with a gap
    // never compares equal to a packed list.
    for (; place < PlacesParLettre; ++place)
        if (!Carnet::estLibre(c[Enregistrement(lettre, place)]))
            noms << QStringLiteral("<trou>");
    return noms;
}

// Fifty names numbered 10 to 59, all with two digits, so that text order matches number order;
// enough to fill one block. BERT255 sorts between BERT25 and BERT26, BA before BERT10 and BRUN
// after BERT59.
QStringList cinquanteB()
{
    QStringList noms;
    for (int i = 0; i < PlacesParLettre; ++i)
        noms << QStringLiteral("BERT%1|Léa").arg(i + 10);
    return noms;
}

} // namespace

class TestCarnet : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void carnetVideEnOctets();
    void fichierEnormeRefuse();
    void octetsDesValeurs();
    void allerRetourOctetPourOctet();
    void fichierCourtOuAbime_data();
    void fichierCourtOuAbime();
    void fichierAbsentCreeVide();
    void cheminQuiNEstPasUnFichier();
    void enregistrementSelonDrapeau();
    void copiesDuProfesseurGardees();
    void echecEnregistrementGardeLeCarnet();
    void carnetEnLectureSeuleGarde();

    void insertionTriee_data();
    void insertionTriee();
    void lettreCompleteRefuse_data();
    void lettreCompleteRefuse();
    void nomSansLettre_data();
    void nomSansLettre();
    void champsEcritsPourChaqueLettre();
    void suppression_data();
    void suppression();
    void modification();
    void modificationRefuseeNePerdRien_data();
    void modificationRefuseeNePerdRien();
    void modificationSuitLaFiche();
    void changementsMarquentLeCarnet();

    void capitalisePrenom_data();
    void capitalisePrenom();
    void saisie();
    void liste();

private:
    // One temporary folder for the whole test object; init only clears the correspondents folder
    // inside it between tests.
    QTemporaryDir m_dossier;
};

void TestCarnet::init()
{
    QVERIFY(m_dossier.isValid());
    modQuabrelis3::FixeDossierProgramme(m_dossier.path());
    // Both removals are needed: a test may leave a folder at that path, or a plain file where the
    // folder should be (fichierAbsentCreeVide writes one).
    QDir(DossierCorrespondants()).removeRecursively();
    QFile::remove(DossierCorrespondants());
    ReinitialiseCarnet();
}

void TestCarnet::carnetVideEnOctets()
{
    QCOMPARE(Carnet().encode(), QByteArray(kTailleVide, '\0'));
    QVERIFY(CreeDossierCorrespondants());
    QCOMPARE(FichierCorrespondants(), m_dossier.path() + "/Mes correspondants/Correspondants");
    // The save writes only when the flag is set (see enregistrementSelonDrapeau), so it is forced
    // here.
    CarnetModifie = true;
    QVERIFY(EnregistreCorrespondants());
    QCOMPARE(lireFichier(FichierCorrespondants()), QByteArray(kTailleVide, '\0'));
    // A value changed in memory shows that loading the file replaces the whole book.
    Correspondants[3][Nom] = ValeurStockee::texte("X");
    QVERIFY(ChargeCorrespondants());
    QVERIFY(Correspondants == Carnet());
}

void TestCarnet::octetsDesValeurs()
{
    Carnet c;
    c[0][Titre] = ValeurStockee::texte(QString());
    c[0][Nom] = ValeurStockee::texte(QStringLiteral("Dé"));
    // Deleting at Z's place 0 of an empty block blanks Z's last slot with empty texts instead of
    // empty values.
    c.supprime(25, 0); // slot 49 of Z: 21 empty texts
    c[1300][ChampLibre] = ValeurStockee::texte(QStringLiteral("fin"));
    const QByteArray o = c.encode();
    // Each text is a two-byte tag 0800, a two-byte little-endian length and its bytes; an empty
    // value is 0000. Record 0 therefore starts with Titre as an empty text (4 bytes), Nom as a
    // two-character text (6 bytes), then field 2 still empty (2 bytes): 12 bytes.
    QCOMPARE(o.left(12), QByteArray::fromHex("08000000 0800 0200 44E9 0000"));
    // Offset of Z's last slot: record 0 takes 4 + 6 + 19 × 2 bytes, then records 1 to 1298 take 42
    // bytes each, so slot 49 of Z is record 1299.
    const qsizetype z49 = 4 + 6 + 19 * 2 + 1298 * 42;
    QCOMPARE(o.mid(z49, 84), QByteArray::fromHex("08000000").repeated(21));
    QCOMPARE(o.right(7), QByteArray::fromHex("0800 0300 66696E"));
    // Size against the empty book: +2 for Titre, +4 for Nom, 84 − 42 for the blanked record, +5
    // for the three-byte text in the last field of record 1300.
    QCOMPARE(o.size(), kTailleVide + 2 + 4 + 84 - 42 + 5);
}

void TestCarnet::allerRetourOctetPourOctet()
{
    Carnet c = carnetAvec({"DURAND|Élise", "MARTIN|Paul", "MARTINEZ|Luc", "ZOLA|Émile"});
    c[Enregistrement(12, 0)][NotesCorrespondant] = ValeurStockee::texte(QStringLiteral("ligne 1\r\nligne 2 €"));
    c[Enregistrement(12, 1)][ChampLibre] = ValeurStockee::texte(QStringLiteral("libre"));
    c[1300][Nom] = ValeurStockee::texte(QStringLiteral("HORS"));
    c[1300][ChampLibre] = ValeurStockee::texte(QStringLiteral("gardé"));
    // Every character a box can hold, and the tab a paste may bring.
    QByteArray imprimables;
    // Bytes 0x20 to 0xFF, decoded as Windows-1252, give the characters to carry through the round
    // trip.
    for (int b = 0x20; b <= 0xFF; ++b)
        imprimables += char(b);
    c[Enregistrement(25, 0)][Nom] = ValeurStockee::texte(QStringLiteral("ZOLA\t") + Cp1252::decode(imprimables.constData(), imprimables.size()));
    // Removes DURAND, so D's slot 49 becomes empty texts while C's slot 48 stays empty values; the
    // checks below tell the two apart.
    c.supprime(3, 0);
    const QByteArray o = c.encode();
    // The test takes the decode as a success; value() is read without a check.
    const Carnet relu = Carnet::decode(o).value();
    QVERIFY(relu == c);
    // Re-encoding gives the same bytes, so the difference between an empty text and an empty value
    // survives a read.
    QCOMPARE(relu.encode(), o);
    // A blanked slot comes back as empty texts, an untouched one as empty values.
    QCOMPARE(relu[Enregistrement(3, 49)][PaysDomicile].type(), ValeurStockee::Type::Texte);
    QCOMPARE(relu[Enregistrement(3, 48)][PaysDomicile].type(), ValeurStockee::Type::Vide);
    QCOMPARE(relu[1300][ChampLibre].enTexte(), QStringLiteral("gardé"));

    // Through the file, and a file with a longer tail reads the same book.
    QVERIFY(CreeDossierCorrespondants());
    // 300 extra bytes after the book: loading ignores them, and the save below writes back exactly
    // o, tail dropped.
    QVERIFY(ecrireFichier(FichierCorrespondants(), o + QByteArray(300, '\x08')));
    QVERIFY(ChargeCorrespondants());
    QVERIFY(Correspondants == c);
    CarnetModifie = true;
    QVERIFY(EnregistreCorrespondants());
    QCOMPARE(lireFichier(FichierCorrespondants()), o);
}

void TestCarnet::fichierCourtOuAbime_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("valeursLues"); // values read before the rest loads empty; -1: unreadable

    Carnet c;
    // The first three records get a text in each field, "r<record>f<field>"; the rest stays empty.
    for (int r = 0; r < 3; ++r)
        for (int f = 0; f < NombreChamps; ++f)
            c[r][size_t(f)] = ValeurStockee::texte(QStringLiteral("r%1f%2").arg(r).arg(f));
    const QByteArray o = c.encode();
    const qsizetype fiche = 21 * (4 + 4); // "rNfN" is 4 characters, "rNfNN" 5
    // Fields 10 to 20 have two-digit numbers, one more character each: 168 + 11 = 179 bytes per
    // record.
    const qsizetype tailleFiche = fiche + 11;
    QTest::newRow("fichier vide") << QByteArray() << 0;
    // Cut at 358 bytes, right after record 1: 42 values, then the rest loads empty.
    QTest::newRow("coupé entre deux fiches") << o.left(tailleFiche * 2) << 42;
    // Cut one byte into record 1's first tag: a broken tag ends the file like its end, leaving 21
    // values; a cut inside the length (row below) does not.
    QTest::newRow("coupé dans une étiquette") << o.left(tailleFiche + 1) << 21;
    // Bytes after the 27321st value are ignored: every value loads.
    QTest::newRow("octets en trop") << o + QByteArray::fromHex("0800FFFF") << 27321;
    // Damage: nothing is half-loaded.
    QTest::newRow("coupé dans un texte") << o.left(tailleFiche * 2 + 5) << -1;
    QTest::newRow("coupé dans une longueur") << o.left(tailleFiche + 3) << -1;
    QByteArray premier = o;
    premier[0] = char(0xFF);
    QTest::newRow("premier octet 0xFF") << premier << -1;
    QByteArray etiquette = o;
    // Byte 179 is the first tag byte of record 1, field 0.
    etiquette[tailleFiche] = 9; // record 1, field 0
    QTest::newRow("étiquette inconnue") << etiquette << -1;
    QByteArray entier = o;
    entier[tailleFiche] = 2; // a number has no place in the book
    QTest::newRow("étiquette d'un nombre") << entier << -1;
    QByteArray longueur = o.left(tailleFiche);
    // A text tag whose length asks for far more bytes than the five that follow.
    longueur += QByteArray::fromHex("0800FF7F") + "court";
    QTest::newRow("texte plus long que le fichier") << longueur << -1;
    QByteArray controle = o;
    controle[6] = char(0x01); // "r0f0" becomes "r\x01f0"
    QTest::newRow("octet de contrôle dans un texte") << controle << -1;

    // A surname's length 4 read as 260 swallows the values after it, NULs of their tags included.
    Carnet trois;
    EntreeCorrespondant adam = entree(QStringLiteral("ADAM"), QStringLiteral("Léa"));
    adam[AdresseDomicile] = QStringLiteral("3 rue Haute");
    for (const EntreeCorrespondant &e : {adam, entree("DUPONT", "Jean"), entree("MARTIN", "Paul")})
        trois.insere(e);
    QByteArray grandie = trois.encode();
    QCOMPARE(grandie.mid(4, 8), QByteArray::fromHex("08000400") + "ADAM");
    // Byte 7 is the high byte of ADAM's surname length (Titre's empty text takes bytes 0 to 3), so
    // 0400 becomes 0401.
    grandie[7] = 1;
    QTest::newRow("longueur d'un nom grandie") << grandie << -1;
}

void TestCarnet::fichierCourtOuAbime()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, valeursLues);
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(ecrireFichier(FichierCorrespondants(), octets));
    // A value in record 1299 shows whether the load touched memory: an unreadable file must leave
    // it, a readable one must clear it.
    Correspondants[1299][Nom] = ValeurStockee::texte("AVANT");
    const Carnet avant = Correspondants;
    QString erreur;
    // The load answers true exactly for the readable rows.
    QCOMPARE(ChargeCorrespondants(&erreur), valeursLues >= 0);
    if (valeursLues < 0) {
        QCOMPARE(erreur, QStringLiteral("Le carnet d'adresses est illisible : il n'a pas été ouvert"));
        QVERIFY(Correspondants == avant);
    }
    // Value i is record i / 21, field i % 21; only the first valeursLues values of records 0 to 2
    // hold their text, all others must be empty values.
    for (int i = 0; i < 27321 && valeursLues >= 0; ++i) {
        const int r = i / NombreChamps, f = i % NombreChamps;
        const ValeurStockee attendu =
            i < valeursLues && r < 3 ? ValeurStockee::texte(QStringLiteral("r%1f%2").arg(r).arg(f)) : ValeurStockee();
        QVERIFY2(Correspondants[r][size_t(f)] == attendu, qPrintable(QString::number(i)));
    }
    QCOMPARE(lireFichier(FichierCorrespondants()), octets); // reading writes nothing
}

void TestCarnet::fichierEnormeRefuse()
{
    QVERIFY(CreeDossierCorrespondants());
    // 1 301 records of 21 values can reach 1.8 GB at their longest: 2 GB cannot be a book.
    QVERIFY(creeFichierCreux(FichierCorrespondants(), 2 * UnGigaOctet));
    const long avant = memoireCreteKo();
    QString erreur;
    QVERIFY(!ChargeCorrespondants(&erreur));
    // Peak memory grows by less than 64 MiB, so the file is refused from its size, not after
    // reading it.
    QVERIFY2(memoireCreteKo() - avant < 64 * 1024, qPrintable(QString::number(memoireCreteKo() - avant)));
    // The ceiling is 27321 values of 4 header bytes plus at most 65535 bytes each: 27321 × 65539 =
    // 1 790 591 019.
    QCOMPARE(erreur, QStringLiteral("Le carnet d'adresses %1 ne peut pas être ouvert : "
                                    "le fichier est trop grand (2\u00A0147\u00A0483\u00A0648 octets, pour 1\u00A0790\u00A0591\u00A0019 au plus)")
                         .arg(QDir::toNativeSeparators(FichierCorrespondants())));
}

void TestCarnet::fichierAbsentCreeVide()
{
    QVERIFY(CreeDossierCorrespondants());
    Correspondants[0][Nom] = ValeurStockee::texte("AVANT");
    CarnetModifie = true;
    QVERIFY(ChargeCorrespondants());
    QVERIFY(Correspondants == Carnet());
    // An absent file loads as an empty book and leaves a file that reads empty.
    QCOMPARE(lireFichier(FichierCorrespondants()), QByteArray());
    QVERIFY(CarnetModifie); // loading leaves the flag alone

    // Without its folder the file cannot be made: said, and the book is empty all the same.
    QDir(DossierCorrespondants()).removeRecursively();
    QString erreur;
    QVERIFY(!ChargeCorrespondants(&erreur));
    QVERIFY(!erreur.isEmpty());

    // A file where the folder should be: the folder cannot be made, and the book does not open.
    QVERIFY(ecrireFichier(DossierCorrespondants(), "x"));
    // The same error string is filled in by CreeDossierCorrespondants when the folder cannot be
    // made.
    QVERIFY(!CreeDossierCorrespondants(&erreur));
    QCOMPARE(erreur, QStringLiteral("Le dossier Mes correspondants ne peut pas être créé : "
                                    "le carnet d'adresses ne peut pas s'ouvrir"));
}

// The teacher's own copies beside the book are never taken for a killed save's leftovers.
void TestCarnet::copiesDuProfesseurGardees()
{
    QVERIFY(CreeDossierCorrespondants());
    const QDir dossier(DossierCorrespondants());
    const QStringList aGarder{"Correspondants.backup", "Correspondants.copie2", "Correspondants.Ab12Cd",
                              ".Correspondants.Ab12Cd"};
    for (const QString &nom : aGarder)
        QVERIFY(ecrireFichier(dossier.filePath(nom), nom.toUtf8()));
    // The leftover of an interrupted save, hidden and named .quabrelis.Correspondants.<six
    // characters>.tmp; it is the only one the save is expected to remove.
    QVERIFY(ecrireFichier(dossier.filePath(".quabrelis.Correspondants.Zz9Zz9.tmp"), "abandonnee"));
    CarnetModifie = true;
    QVERIFY(EnregistreCorrespondants());
    for (const QString &nom : aGarder)
        QCOMPARE(lireFichier(dossier.filePath(nom)), nom.toUtf8());
    QStringList attendus = aGarder;
    attendus << "Correspondants";
    attendus.sort();
    // QDir::Hidden is needed for the dot files to be listed; after the save the folder holds
    // exactly the four copies and Correspondants, so the leftover is gone and no temporary file
    // remains.
    QStringList trouves = dossier.entryList(QDir::Files | QDir::Hidden);
    trouves.sort();
    QCOMPARE(trouves, attendus);
}

// A named pipe blocks whoever opens it for reading until a writer comes: it must not be opened.
void TestCarnet::cheminQuiNEstPasUnFichier()
{
    QVERIFY(CreeDossierCorrespondants());
    const QByteArray chemin = QFile::encodeName(FichierCorrespondants());
    // The pipe is made at the book's path.
    QCOMPARE(::mkfifo(chemin.constData(), 0600), 0);
    Correspondants = carnetAvec({"MARTIN|Paul"});
    const Carnet avant = Correspondants;
    QString erreur;
    bool lu = true;
    {
        // Should the load open the pipe, a writer frees it.
        const DelivrancePipe delivrance(FichierCorrespondants());
        lu = ChargeCorrespondants(&erreur);
    }
    QVERIFY(!lu);
    QCOMPARE(erreur, QStringLiteral("Le carnet d'adresses %1 ne peut pas être ouvert : ce n'est pas un fichier")
                         .arg(QDir::toNativeSeparators(FichierCorrespondants())));
    // The refused load leaves the book in memory as it was.
    QVERIFY(Correspondants == avant);
    QVERIFY(QFileInfo(FichierCorrespondants()).exists() && !QFileInfo(FichierCorrespondants()).isFile());

    // A folder at the book's place is refused the same way.
    QVERIFY(QFile::remove(FichierCorrespondants()));
    QVERIFY(QDir().mkpath(FichierCorrespondants()));
    QVERIFY(!ChargeCorrespondants(&erreur));
    QVERIFY(erreur.endsWith(QStringLiteral("ne peut pas être ouvert : ce n'est pas un fichier")));
}

void TestCarnet::enregistrementSelonDrapeau()
{
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(ecrireFichier(FichierCorrespondants(), "ancien"));
    Correspondants = carnetAvec({"MARTIN|Paul"});
    QList<int> progression;
    // carnetAvec fills the book through Carnet itself, which leaves the flag cleared: the save
    // answers true, writes nothing and reports no progress.
    QVERIFY(EnregistreCorrespondants([&](int r) { progression << r; }));
    QCOMPARE(lireFichier(FichierCorrespondants()), QByteArray("ancien"));
    QVERIFY(progression.isEmpty());

    CarnetModifie = true;
    QVERIFY(EnregistreCorrespondants([&](int r) { progression << r; }));
    QCOMPARE(lireFichier(FichierCorrespondants()), Correspondants.encode());
    // The flag is left set by a successful save.
    QVERIFY(CarnetModifie);
    // Progress is called once per record, from 0 to 1300.
    QCOMPARE(progression.size(), NombreFiches);
    QCOMPARE(progression.first(), 0);
    QCOMPARE(progression.last(), 1300);
}

void TestCarnet::echecEnregistrementGardeLeCarnet()
{
    QVERIFY(CreeDossierCorrespondants());
    // The folder in the way makes the save fail.
    QVERIFY(QDir().mkpath(FichierCorrespondants())); // a folder where the file should go
    Correspondants = carnetAvec({"MARTIN|Paul"});
    const Carnet avant = Correspondants;
    CarnetModifie = true;
    QString erreur;
    QVERIFY(!EnregistreCorrespondants({}, &erreur));
    // The message names the file.
    QVERIFY(erreur.contains(QStringLiteral("Correspondants")));
    QVERIFY(CarnetModifie);
    QVERIFY(Correspondants == avant);
    // No file at all in the folder afterwards: the failed save left no temporary file behind.
    QCOMPARE(QDir(DossierCorrespondants()).entryList(QDir::Files), QStringList());

    // The next opening keeps the newer book in memory instead of the file's.
    QVERIFY(ChargeCorrespondants());
    QVERIFY(Correspondants == avant);
    QVERIFY(QDir(FichierCorrespondants()).removeRecursively());
    // With the obstacle gone the same book saves; the flag is still set from before.
    QVERIFY(EnregistreCorrespondants());
    QCOMPARE(lireFichier(FichierCorrespondants()), avant.encode());
    QVERIFY(ecrireFichier(FichierCorrespondants(), QByteArray()));
    QVERIFY(ChargeCorrespondants());
    // After the successful save, loading reads the file again: the empty file gives an empty book.
    QVERIFY(Correspondants == Carnet()); // saved: the file speaks again
}

// A book made read-only (chmod 444) is left byte for byte, even by an administrator, whom the
// rights do not stop: the save says why, and the book in memory stays to be saved.
void TestCarnet::carnetEnLectureSeuleGarde()
{
    QVERIFY(CreeDossierCorrespondants());
    const QByteArray ancien = carnetAvec({"ANCIEN|Jo"}).encode();
    QVERIFY(ecrireFichier(FichierCorrespondants(), ancien));
    // Read rights only, for owner, group and others.
    QVERIFY(QFile::setPermissions(FichierCorrespondants(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Correspondants = carnetAvec({"MARTIN|Paul"});
    CarnetModifie = true;
    QString erreur;
    QVERIFY(!EnregistreCorrespondants({}, &erreur));
    QCOMPARE(erreur, QStringLiteral("Le carnet d'adresses n'a pas pu être enregistré dans %1 : "
                                    "il est en lecture seule (ses droits ne permettent pas de le modifier)")
                         .arg(QDir::toNativeSeparators(FichierCorrespondants())));
    QCOMPARE(lireFichier(FichierCorrespondants()), ancien);
    // The save did not add write rights to get through.
    QVERIFY(!(QFile::permissions(FichierCorrespondants()) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)));
    // Hidden files listed too: no temporary file stayed beside the book.
    QCOMPARE(QDir(DossierCorrespondants()).entryList(QDir::Files | QDir::Hidden), QStringList{"Correspondants"});
    QVERIFY(CarnetModifie);
    // The book still counts as not saved.
    QVERIFY(CarnetNonEnregistre());
}

void TestCarnet::insertionTriee_data()
{
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<QString>("nouveau");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("apres");

    // Keys are surname and first name joined, so "MARTINEZLuc" comes before "MARTINPaul" as 'E'
    // sorts before 'P'; capitals sort before small letters ('B' before 'a'), accented capitals
    // after 'z', a prefix before the longer key, and an equal key after its twins.
    QTest::newRow("bloc vide") << QStringList() << "MARTIN|Paul" << 0 << QStringList{"MARTIN|Paul"};
    QTest::newRow("clés jointes sans séparateur")
        << QStringList{"MARTIN|Paul"} << "MARTINEZ|Luc" << 0 << QStringList{"MARTINEZ|Luc", "MARTIN|Paul"};
    QTest::newRow("majuscules avant minuscules")
        << QStringList{"MARTIN|anne"} << "MARTIN|Bernard" << 0 << QStringList{"MARTIN|Bernard", "MARTIN|anne"};
    QTest::newRow("accent après toute lettre")
        << QStringList{"MARTIN|Élise"} << "MARTIN|zoé" << 0 << QStringList{"MARTIN|zoé", "MARTIN|Élise"};
    QTest::newRow("préfixe d'abord") << QStringList{"MARTIN|Paul"} << "MARTIN|" << 0 << QStringList{"MARTIN|", "MARTIN|Paul"};
    QTest::newRow("même clé après") << QStringList{"MARTIN|Paul", "MOREL|Jo"} << "MARTIN|Paul" << 1
                                    << QStringList{"MARTIN|Paul", "MARTIN|Paul", "MOREL|Jo"};
    QTest::newRow("au milieu") << QStringList{"MARTIN|Paul", "MOREL|Jo", "MULLER|Eva"} << "MOREAU|Léa" << 1
                               << QStringList{"MARTIN|Paul", "MOREAU|Léa", "MOREL|Jo", "MULLER|Eva"};
    QStringList quaranteNeuf = cinquanteB().mid(0, 49);
    // Filling a block to 50 still works at either end.
    QTest::newRow("49 puis après tous") << quaranteNeuf << "BRUN|Zoé" << 49 << (quaranteNeuf + QStringList{"BRUN|Zoé"});
    QTest::newRow("49 puis avant tous") << quaranteNeuf << "BA|Zoé" << 0 << (QStringList{"BA|Zoé"} + quaranteNeuf);
}

void TestCarnet::insertionTriee()
{
    QFETCH(QStringList, avant);
    QFETCH(QString, nouveau);
    QFETCH(int, place);
    QFETCH(QStringList, apres);
    Carnet c = carnetAvec(avant);
    // LettreDuNom takes the joined string; only its initial counts.
    const int lettre = LettreDuNom(nouveau);
    const QStringList p = nouveau.split(u'|');
    const ResultatEntree r = c.insere(entree(p[0], p[1]));
    QVERIFY(r.enregistree());
    QCOMPARE(r.lettre, lettre);
    QCOMPARE(r.enregistrement, Enregistrement(lettre, place));
    QCOMPARE(bloc(c, lettre), apres);
}

void TestCarnet::lettreCompleteRefuse_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("après tous") << "BRUN";
    QTest::newRow("avant tous") << "BA";
    QTest::newRow("au milieu") << "BERT255";
}

void TestCarnet::lettreCompleteRefuse()
{
    QFETCH(QString, nom);
    // Fifty B names fill the block; any new B name is refused wherever it would sort, and the
    // message names the letter.
    const Carnet plein = carnetAvec(cinquanteB());
    Carnet c = plein;
    const ResultatEntree r = c.insere(entree(nom, "Zoé"));
    QCOMPARE(r.etat, ResultatEntree::LettreComplete);
    QCOMPARE(r.lettre, 1);
    QVERIFY(r.message.contains(QStringLiteral("lettre B")));
    // The refused insertion leaves the book as it was.
    QVERIFY(c == plein);
}

void TestCarnet::nomSansLettre_data()
{
    QTest::addColumn<QString>("nom");
    // Only a capital A to Z starts a surname: empty, small, accented, digit and space initials are
    // all refused with letter −1.
    QTest::newRow("vide") << "";
    QTest::newRow("minuscule") << "martin";
    QTest::newRow("capitale accentuée") << "ÉMILE";
    QTest::newRow("chiffre") << "2PAC";
    QTest::newRow("espace") << " MARTIN";
}

void TestCarnet::nomSansLettre()
{
    QFETCH(QString, nom);
    const Carnet avant = carnetAvec({"MARTIN|Paul"});
    Carnet c = avant;
    const ResultatEntree r = c.insere(entree(nom, "Paul"));
    QCOMPARE(r.etat, ResultatEntree::NomRefuse);
    QCOMPARE(r.lettre, -1);
    QVERIFY(r.message.contains(QStringLiteral("de A à Z")));
    QVERIFY(c == avant);
}

void TestCarnet::champsEcritsPourChaqueLettre()
{
    Carnet c;
    for (int lettre = 0; lettre < NombreLettres; ++lettre) {
        // The initial of block lettre, from A (0) to Z (25).
        const QString initiale(QChar(u'A' + lettre));
        // Slot 0 of an empty block, then a free slot, then a slot opened before a record.
        for (const QString &nom : {initiale + "M", initiale + "Z", initiale + "B"}) {
            EntreeCorrespondant e;
            for (int f = 0; f < ChampsSaisis; ++f)
                e[size_t(f)] = QStringLiteral("%1-%2").arg(nom).arg(f);
            e[Nom] = nom;
            const ResultatEntree r = c.insere(e);
            QVERIFY(r.enregistree());
            for (int f = 0; f < ChampsSaisis; ++f)
                QCOMPARE(c[r.enregistrement][size_t(f)], ValeurStockee::texte(e[size_t(f)]));
        }
        // Block order B, M, Z, first names showing field 2.
        QCOMPARE(bloc(c, lettre), (QStringList{initiale + "B|" + initiale + "B-2", initiale + "M|" + initiale + "M-2",
                                               initiale + "Z|" + initiale + "Z-2"}));
        // Fields 18 and 19 reached the record too, after the record from slot 0 was pushed on.
        QCOMPARE(c[Enregistrement(lettre, 0)][VilleBureau].enTexte(), initiale + "B-18");
        QCOMPARE(c[Enregistrement(lettre, 0)][VilleDomicile].enTexte(), initiale + "B-19");
    }
    // Record 1300 lies outside every block and stays untouched.
    QCOMPARE(c[1300], FicheCorrespondant{});

    // The opened slot keeps the free field of the record moved on.
    c[Enregistrement(0, 0)][ChampLibre] = ValeurStockee::texte("libre");
    // AA goes before AB, pushing it to slot 1 with its free field.
    c.insere(entree("AA"));
    QCOMPARE(c[Enregistrement(0, 0)][ChampLibre].enTexte(), QStringLiteral("libre"));
    QCOMPARE(c[Enregistrement(0, 1)][ChampLibre].enTexte(), QStringLiteral("libre"));
}

void TestCarnet::suppression_data()
{
    QTest::addColumn<int>("nombre"); // records in block B
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("apres");
    const QStringList b = cinquanteB();
    // B holds nombre names, then ALAIN and CARON around it and HORS in record 1300; after each
    // deletion only block B may differ from the copy.
    QTest::newRow("place 0 d'un bloc plein") << 50 << 0 << b.mid(1);
    QTest::newRow("place 49") << 50 << 49 << b.mid(0, 49);
    QTest::newRow("au milieu") << 3 << 1 << QStringList{b[0], b[2]};
    // Deleting a free slot keeps the block, yet slot 49 is still blanked with empty texts, as
    // checked below.
    QTest::newRow("place libre") << 3 << 10 << b.mid(0, 3);
}

void TestCarnet::suppression()
{
    QFETCH(int, nombre);
    QFETCH(int, place);
    QFETCH(QStringList, apres);
    Carnet c = carnetAvec(cinquanteB().mid(0, nombre) + QStringList{"ALAIN|Jo", "CARON|Eva"});
    c[1300][Nom] = ValeurStockee::texte("HORS");
    Carnet attendu = c;
    c.supprime(1, place);
    QCOMPARE(bloc(c, 1), apres);
    FicheCorrespondant blanche;
    // A blanked slot holds empty texts in every field, not empty values.
    blanche.fill(ValeurStockee::texte(QString()));
    QCOMPARE(c[Enregistrement(1, 49)], blanche);
    for (int r = 0; r < NombreFiches; ++r)
        if (r / PlacesParLettre != 1)
            QCOMPARE(c[r], attendu[r]);
}

void TestCarnet::modification()
{
    // The two MARTIN|Paul records take M's slots 0 and 1.
    Carnet c = carnetAvec({"MARTIN|Paul", "MARTIN|Paul", "MOREL|Jo", "DURAND|Eva"});
    c[Enregistrement(12, 0)][Titre] = ValeurStockee::texte("Docteur");

    // Same key: back at the end of its run of equal keys.
    EntreeCorrespondant e = entree("MARTIN", "Paul");
    e[Titre] = QStringLiteral("Monsieur");
    // The changed record leaves slot 0 and goes back after its remaining twin: slot 1, while slot
    // 0 now holds the twin with its empty title.
    ResultatEntree r = c.modifie(Enregistrement(12, 0), c[Enregistrement(12, 0)], e);
    QVERIFY(r.enregistree());
    QCOMPARE(r.enregistrement, Enregistrement(12, 1));
    QCOMPARE(c[Enregistrement(12, 0)][Titre].enTexte(), QString());
    QCOMPARE(c[Enregistrement(12, 1)][Titre].enTexte(), QStringLiteral("Monsieur"));

    // Another initial: the old block closes up, the record joins its new letter.
    r = c.modifie(Enregistrement(12, 2), c[Enregistrement(12, 2)], entree("BOREL", "Jo"));
    QVERIFY(r.enregistree());
    QCOMPARE(r.lettre, 1);
    QCOMPARE(bloc(c, 12), (QStringList{"MARTIN|Paul", "MARTIN|Paul"}));
    QCOMPARE(bloc(c, 1), QStringList{"BOREL|Jo"});
    QCOMPARE(bloc(c, 3), QStringList{"DURAND|Eva"});

    // A full block still takes a change of one of its own records.
    Carnet plein = carnetAvec(cinquanteB());
    // The record's own slot counts as free, so the change fits; BZ sorts after BERT59 and lands at
    // slot 49.
    r = plein.modifie(Enregistrement(1, 0), plein[Enregistrement(1, 0)], entree("BZ", "Léa"));
    QVERIFY(r.enregistree());
    QCOMPARE(r.enregistrement, Enregistrement(1, 49));
    QCOMPARE(bloc(plein, 1), cinquanteB().mid(1) + QStringList{"BZ|Léa"});
}

void TestCarnet::modificationRefuseeNePerdRien_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("etat");
    QTest::newRow("vers une lettre pleine") << "BRUN" << int(ResultatEntree::LettreComplete);
    QTest::newRow("nom sans lettre") << "martin" << int(ResultatEntree::NomRefuse);
    QTest::newRow("nom vide") << "" << int(ResultatEntree::NomRefuse);
}

void TestCarnet::modificationRefuseeNePerdRien()
{
    QFETCH(QString, nom);
    QFETCH(int, etat);
    Carnet c = carnetAvec(cinquanteB() + QStringList{"MARTIN|Paul", "MOREL|Jo"});
    const Carnet avant = c;
    // Each refused change leaves the book whole: the old record is neither removed nor moved.
    const ResultatEntree r = c.modifie(Enregistrement(12, 0), c[Enregistrement(12, 0)], entree(nom, "Paul"));
    QCOMPARE(int(r.etat), etat);
    QVERIFY(!r.message.isEmpty());
    QVERIFY(c == avant);
}

void TestCarnet::modificationSuitLaFiche()
{
    Carnet c = carnetAvec({"MARTIN|Paul", "MOREL|Jo", "MULLER|Eva"});
    // A copy of the record as it stood when loaded, handed to modifie with its place.
    const FicheCorrespondant chargee = c[Enregistrement(12, 1)]; // MOREL, loaded into the dialog
    c.supprime(12, 0);                                           // meanwhile, MARTIN goes
    // Slot 1 is now MULLER, yet the change reaches MOREL, found again from the copy.
    ResultatEntree r = c.modifie(Enregistrement(12, 1), chargee, entree("MOREL", "Joël"));
    QVERIFY(r.enregistree());
    QCOMPARE(bloc(c, 12), (QStringList{"MOREL|Joël", "MULLER|Eva"}));

    c.supprime(12, 0); // and now the record itself is gone
    const Carnet avant = c;
    r = c.modifie(Enregistrement(12, 0), chargee, entree("MOREL", "Jo"));
    // Once no record matches the copy, the change is refused as FicheDisparue and nothing moves.
    QCOMPARE(r.etat, ResultatEntree::FicheDisparue);
    QVERIFY(!r.message.isEmpty());
    QVERIFY(c == avant);
}

void TestCarnet::changementsMarquentLeCarnet()
{
    // The global commands set the flag only when the change went through.
    QVERIFY(!AjouteCorrespondant(entree("martin")).enregistree());
    QVERIFY(!CarnetModifie);
    QVERIFY(AjouteCorrespondant(entree("MARTIN", "Paul")).enregistree());
    QVERIFY(CarnetModifie);

    CarnetModifie = false;
    Correspondants = carnetAvec(cinquanteB() + QStringList{"MARTIN|Paul"});
    const FicheCorrespondant martin = Correspondants[Enregistrement(12, 0)];
    // BRUN into the full B block is refused, so the flag stays cleared.
    QVERIFY(!ModifieCorrespondant(Enregistrement(12, 0), martin, entree("BRUN")).enregistree());
    QVERIFY(!CarnetModifie);
    QVERIFY(ModifieCorrespondant(Enregistrement(12, 0), martin, entree("MARTIN", "Pierre")).enregistree());
    QVERIFY(CarnetModifie);

    CarnetModifie = false;
    // A deletion always sets the flag.
    SupprimeCorrespondant(12, 0);
    QVERIFY(CarnetModifie);
    QVERIFY(Carnet::estLibre(Correspondants[Enregistrement(12, 0)]));

    // And the window's closing then writes it.
    QVERIFY(CreeDossierCorrespondants());
    QVERIFY(EnregistreCorrespondants());
    QCOMPARE(lireFichier(FichierCorrespondants()), Correspondants.encode());
}

void TestCarnet::capitalisePrenom_data()
{
    QTest::addColumn<QString>("saisi");
    QTest::addColumn<QString>("attendu");
    // As the rows show: capitals after the start, a space and "&"; "et" goes small; only the first
    // hyphen in the whole name capitalizes what follows; leading spaces go and trailing ones stay;
    // only spaces give an empty name.
    QTest::newRow("trait d'union") << "jean-pierre" << "Jean-Pierre";
    QTest::newRow("et") << "MARIE ET PAUL" << "Marie et Paul";
    QTest::newRow("esperluette") << "anne & luc" << "Anne & Luc";
    QTest::newRow("premier de chaque") << "jean-marc et anne-sophie" << "Jean-Marc et Anne-sophie";
    QTest::newRow("second trait d'union") << "jean-paul-marie" << "Jean-Paul-marie";
    QTest::newRow("espaces devant") << "  jean" << "Jean";
    QTest::newRow("accents") << "ÉLODIE-ÈVE" << "Élodie-Ève";
    QTest::newRow("séparateur final") << "jean-" << "Jean-";
    QTest::newRow("vide") << "" << "";
    QTest::newRow("espaces seuls") << "   " << "";
    QTest::newRow("espaces derrière") << "luc  " << "Luc  ";
}

void TestCarnet::capitalisePrenom()
{
    QFETCH(QString, saisi);
    QFETCH(QString, attendu);
    QCOMPARE(CapitalisePrenom(saisi), attendu);
}

void TestCarnet::saisie()
{
    // Every character marks the book; only a to z turn, and only in the surname and home département.
    const struct {
        int index;
        char16_t saisi, attendu;
    } cas[] = {{0, u'a', u'A'}, {0, u'z', u'Z'}, {4, u'm', u'M'}, {11, u'm', u'm'}, {1, u'a', u'a'},
               {0, u'é', u'é'}, {0, u'1', u'1'}, {0, u'\b', u'\b'}};
    for (const auto &c : cas) {
        CarnetModifie = false;
        QCOMPARE(CaractereSaisi(c.index, c.saisi), int(c.attendu));
        QVERIFY(CarnetModifie);
    }
    // At index 39, text of up to two characters answers true, three false; at index 37 even an
    // empty text answers false.
    QVERIFY(SautVersPrenom(39, u"AB"));
    QVERIFY(SautVersPrenom(39, u""));
    QVERIFY(!SautVersPrenom(39, u"ABC"));
    QVERIFY(!SautVersPrenom(37, u""));
    // Only the spaces at the ends go; the line breaks stay.
    QCOMPARE(SansEspaces(u"  \r\nnotes \r\n  "), QStringLiteral("\r\nnotes \r\n"));
    QCOMPARE(SansEspaces(u"    "), QString());
}

void TestCarnet::liste()
{
    QVERIFY(ListeCorrespondants(Carnet()).isEmpty());
    Carnet c = carnetAvec({"ZOLA|Émile", "DURAND|Eva"});
    c[Enregistrement(3, 0)][AdresseDomicile] = ValeurStockee::texte("1 rue Haute");
    c[Enregistrement(3, 0)][CodePostalDomicile] = ValeurStockee::texte("1000");
    c[Enregistrement(3, 0)][VilleDomicile] = ValeurStockee::texte("Bourg");
    c[Enregistrement(3, 0)][Telephone1Domicile] = ValeurStockee::texte("04 00");
    c[Enregistrement(3, 1)][Prenom] = ValeurStockee::texte("sans nom"); // Nom empty: not listed
    c[1300][Nom] = ValeurStockee::texte("HORS");
    // Records with a surname, in record order: D before Z, record 1300 last; DURAND's
    // empty-surname twin is skipped.
    const QList<LigneListe> l = ListeCorrespondants(c);
    QCOMPARE(l.size(), 3);
    QCOMPARE(l[0].nom, QStringLiteral("DURAND Eva"));
    // The address begins with a space and joins street, postcode and town with spaces.
    QCOMPARE(l[0].adresse, QStringLiteral(" 1 rue Haute 1000 Bourg"));
    QCOMPARE(l[0].telephone, QStringLiteral("  tel : 04 00"));
    QCOMPARE(l[1].nom, QStringLiteral("ZOLA Émile"));
    // The space after the surname stays when the first name is empty, and the address and phone
    // keep their separators with nothing filled in.
    QCOMPARE(l[2].nom, QStringLiteral("HORS "));
    QCOMPARE(l[2].adresse, QStringLiteral("   "));
    QCOMPARE(l[2].telephone, QStringLiteral("  tel : "));
}

// Generates main with a QCoreApplication, as the tests need no widgets.
QTEST_GUILESS_MAIN(TestCarnet)
#include "tst_carnet.moc"
