/*
 * Drives the three pupil-list imports (depuisQuabrelis12, depuisQuabrelis13 and depuisGep) against
 * a fresh class made by CommandeNouvelleClasse, then checks the FeuilleNotes they fill. Each test
 * writes a source file into DossierClasses or a gep folder and queues that path as the scripted
 * open dialog's answer with classe.boites.repond. It then runs the import and inspects the sheet,
 * its MSGrille and the recorded dialog calls. The helpers build those sources: tableAvecNoms and
 * remplis fill an older table, and fichier13 encodes a class file with identity fields. etat
 * snapshots every box and grid cell, so a refused import can be shown to change nothing.
 */
#include "../support/classeentest.h"
#include "../support/classetype.h"
#include "../support/fichiers.h"
#include "../support/fichiersimport.h"
#include "common/cp1252.h"
#include "classe/modquabrelis3.h"
#include "sheet/feuillenotes.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "shell/importliste.h"
#include "shell/vieclasse.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace modQuabrelis3;
using namespace ImportListe;
using C = FeuilleNotes::Controle;

namespace {

// Chooses the import that lance runs; data rows store it as an int because their QTest column is
// declared int, and the tests cast it back with Import(import).
enum Import { Quab12, Quab13, Gep };

// Any value other than Quab12 or Quab13 falls through to depuisGep, so the three enumerators cover
// every import under test.
void lance(Import i, FeuilleNotes &f)
{
    if (i == Quab12)
        depuisQuabrelis12(f);
    else if (i == Quab13)
        depuisQuabrelis13(f);
    else
        depuisGep(f);
}



// "l,f,v": field f of line l holds v; "#n" stores the integer n.
void remplis(TableAncienne &t, const QStringList &valeurs)
{
    for (const QString &s : valeurs) {
        const QStringList x = s.split(u',');
        const QString v = x.mid(2).join(u',');
        t(x[0].toInt(), x[1].toInt()) = v.startsWith(u'#') ? ValeurStockee::entier(qint16(v.mid(1).toInt())) : ValeurStockee::texte(v);
    }
}

// An older file whose pupils 1..n have names in fields 1 and 2.
std::unique_ptr<TableAncienne> tableAvecNoms(const QStringList &noms)
{
    auto t = std::make_unique<TableAncienne>();
    (*t)(0, 0) = ValeurStockee::texte(QStringLiteral("3èmeB"));
    for (int p = 1; p <= noms.size(); ++p) {
        // Each entry reads "NAME|First"; split always yields a first part, and np.value(1) gives
        // an empty first name when the bar is missing.
        const QStringList np = noms[p - 1].split(u'|');
        (*t)(p, 1) = ValeurStockee::texte(np[0]);
        (*t)(p, 2) = ValeurStockee::texte(np.value(1));
    }
    return t;
}

// Bytes of that table as an older .not file, ready to be written for depuisQuabrelis12.
QByteArray ancienneAvecNoms(const QStringList &noms)
{
    return encodeAncienne(*tableAvecNoms(noms));
}

// Value put in grid column c of an imported pupil: identite(41, "ABEL|Jo") gives "41:ABEL|Jo", so
// a misplaced value shows both its column and its pupil.
QString identite(int c, const QString &qui)
{
    return QStringLiteral("%1:%2").arg(c).arg(qui);
}

// A 1.3 file as our own writer writes it: pupils with names and every identity field.
QByteArray fichier13(const QStringList &noms)
{
    using namespace EmplacementsClasse;
    auto d = std::make_unique<DonneesFichierClasse>();
    // Row 0 holds the Marqueur text in field 0 and a class name in field 1, before any pupil line.
    d->tampon(0, 0) = ValeurStockee::texte(QString::fromLatin1(Marqueur));
    d->tampon(0, 1) = ValeurStockee::texte(QStringLiteral("Ancienne"));
    for (int p = 1; p <= noms.size(); ++p) {
        const QStringList np = noms[p - 1].split(u'|');
        // met writes grid column c of pupil p into the field that celluleEleve maps that column
        // to, on buffer line p.
        auto met = [&](int c, const QString &v) { d->tampon(celluleEleve(p, c).champ, p) = ValeurStockee::texte(v); };
        met(0, np[0]);
        met(1, np[1]);
        met(2, QStringLiteral("15,0"));       // never imported
        met(16, QStringLiteral("Appréciation")); // never imported
        // Columns 41 to 60 all get identity values, yet placementOrdreEtRechargement expects only
        // 41 to 58 to arrive, so 59 and 60 check where the import stops.
        for (int c = 41; c <= 60; ++c)
            met(c, identite(c, noms[p - 1]));
    }
    return FichierClasse::encode(*d);
}

// One "NAME|First" entry per row from 0 up to lignes, so an empty row shows as "|"; the default of
// 50 covers every pupil row.
QStringList nomsDeFeuille(const FeuilleNotes &f, int lignes = 50)
{
    QStringList l;
    for (int r = 0; r < lignes; ++r)
        l << f.texte(C::NomEleve, r) + u'|' + f.texte(C::PrenomEleve, r);
    return l;
}

// Writes names with fixeTexte into consecutive rows from debut; placesLibres passes one name at a
// time with its own row to fill scattered rows.
void metNoms(FeuilleNotes &f, const QStringList &noms, int debut = 0)
{
    for (int i = 0; i < noms.size(); ++i) {
        const QStringList np = noms[i].split(u'|');
        f.fixeTexte(C::NomEleve, debut + i, np[0]);
        f.fixeTexte(C::PrenomEleve, debut + i, np.value(1));
    }
}

// Everything that an import must leave alone when it refuses: every box of a row and every cell.
QStringList etat(const FeuilleNotes &f)
{
    QStringList e;
    // The first 50 indices of each box: surname, first name, comment, bonus, mark and term-1
    // average, joined per row.
    for (int r = 0; r < 50; ++r) {
        QStringList l{f.texte(C::NomEleve, r), f.texte(C::PrenomEleve, r), f.texte(C::Appreciations, r),
                      f.texte(C::BonusMalus, r), f.texte(C::Notes, r), f.texte(C::MoyenneTrimestre1, r)};
        e << l.join(u'|');
    }
    // Then every grid line, which covers terms not shown and columns without a box, so the
    // comparison also catches values written straight into the grid.
    for (int r = 0; r < MSGrille::NombreLignes; ++r) {
        const MSGrille::Ligne l = f.grille().ligne(r);
        e << QStringList(l.begin(), l.end()).join(u'|');
    }
    return e;
}

} // namespace

class TestImportListe : public QObject
{
    Q_OBJECT
private slots:
    void refus_data();
    void refus();
    void choixDesChamps_data();
    void choixDesChamps();
    void placementOrdreEtRechargement();
    void placesLibres_data();
    void placesLibres();
    void enregistrementApresImport();
    void actifsSansMoyenneAnnuelle();
    void gepPagesDeCode_data();
    void gepPagesDeCode();
    void gepRemplitDepuisLeHaut();
    void gepIllisible_data();
    void gepIllisible();
    void fichierEnormeRefuse_data();
    void fichierEnormeRefuse();
};

void TestImportListe::refus_data()
{
    QTest::addColumn<int>("import");
    QTest::addColumn<QByteArray>("contenu");
    // import holds an Import value as an int.
    QTest::addColumn<QString>("nomFichier"); // "" cancels the dialog; no content: no file
    QTest::addColumn<QString>("message");

    const QStringList noms{QStringLiteral("ABEL|Jo"), QStringLiteral("AZUR|Lou")};
    // Both sources are built once per data set: an older file with two pupils and a 1.3 file with
    // one.
    const QByteArray ancienne = ancienneAvecNoms(noms);
    const QByteArray recente = fichier13({QStringLiteral("ABEL|Jo")});
    // A tag the program never writes, in block 1 past the names.
    QByteArray etiquetteInconnue = ancienne;
    // The size of the shorter encoding made with 150 is used as an offset into the full file, and
    // the byte found there is overwritten with 7.
    etiquetteInconnue[encodeAncienne(*tableAvecNoms(noms), 150).size()] = 7;
    // An empty file name makes refus answer the open dialog with an empty path, a cancel, so no
    // message is expected for these three rows.
    QTest::newRow("1.2 annulé") << int(Quab12) << ancienne << QString() << QString();
    QTest::newRow("1.3 annulé") << int(Quab13) << recente << QString() << QString();
    // depuisGep is only cancelled here; its refusals with a message are in gepIllisible.
    QTest::newRow("Gep annulé") << int(Gep) << QByteArray() << QString() << QString();
    // The bytes are a valid older file, yet an extension in capitals or no extension at all is
    // refused with MessagePasQuabrelis.
    QTest::newRow("1.2 extension en capitales") << int(Quab12) << ancienne << "ancienne.NOT" << MessagePasQuabrelis;
    QTest::newRow("1.2 sans extension") << int(Quab12) << ancienne << "ancienne" << MessagePasQuabrelis;
    // A 1.3 file given to the 1.2 import gets MessageQuabrelis13, even when cut to its first 40
    // bytes, so that answer comes from the start of the file.
    QTest::newRow("1.2 fichier récent") << int(Quab12) << recente << "recente.not" << MessageQuabrelis13;
    QTest::newRow("1.2 fichier récent tronqué") << int(Quab12) << recente.left(40) << "recente.not" << MessageQuabrelis13;
    // The names stand in block 1: reading on past the cut would import them.
    QTest::newRow("1.2 coupé dans le bloc 2") << int(Quab12) << ancienne.left(ancienne.size() - 30) << "ancienne.not"
                                              << MessageIllisible;
    QTest::newRow("1.2 étiquette inconnue") << int(Quab12) << etiquetteInconnue << "ancienne.not" << MessageIllisible;
    // A null QByteArray writes no file at the path, so the import meets a missing file and answers
    // MessageIllisible.
    QTest::newRow("1.2 absent") << int(Quab12) << QByteArray() << "absente.not" << MessageIllisible;
    // The reverse case: an older file given to the 1.3 import gets MessagePasQuabrelis13.
    QTest::newRow("1.3 fichier ancien") << int(Quab13) << ancienne << "ancienne.not" << MessagePasQuabrelis13;
    QTest::newRow("1.3 coupé") << int(Quab13) << recente.left(recente.size() - 1000) << "recente.not" << MessageIllisible;
    // QByteArray("") is empty but not null, so a zero-length file is written, unlike the absent
    // case.
    QTest::newRow("1.3 vide") << int(Quab13) << QByteArray("") << "vide.not" << MessageIllisible;
}

void TestImportListe::refus()
{
    QFETCH(int, import);
    QFETCH(QByteArray, contenu);
    QFETCH(QString, nomFichier);
    QFETCH(QString, message);
    ClasseEnTest classe;
    // The new class gives an empty sheet that the import would fill.
    QVERIFY(CommandeNouvelleClasse());
    FeuilleNotes &f = classe.feuille();
    // Out of order, so that a re-sort would show.
    metNoms(f, {QStringLiteral("ZOLA|Emile"), QStringLiteral("BERT|Paul")});
    // A comment on row 0 lets etat see any shift of rows.
    f.fixeTexte(C::Appreciations, 0, QStringLiteral("Bon travail"));
    // Snapshot taken before any dialog, to compare after the refusal.
    const QStringList avant = etat(f);

    QString chemin;
    // An empty nomFichier leaves chemin empty, and that empty answer is the dialog cancel.
    if (!nomFichier.isEmpty()) {
        chemin = DossierClasses() + u'/' + nomFichier;
        // isNull rather than isEmpty: the "1.3 vide" row must still write its zero-length file.
        if (!contenu.isNull())
            QVERIFY(ecrireFichier(chemin, contenu));
    }
    // Clearing the record makes appels start with the import's own open dialog.
    classe.boites.efface();
    classe.boites.repond(chemin);
    lance(Import(import), f);

    // Whatever the reason for the refusal, the sheet and the whole grid must match the snapshot.
    QCOMPARE(etat(f), avant);
    const auto &appels = classe.boites.appels();
    QCOMPARE(appels.first().genre, DialoguesScriptes::Genre::Ouvrir);
    QCOMPARE(appels.first().dossier, DossierClasses());
    QCOMPARE(appels.first().texte, QString()); // no title of its own
    // Cancelled rows end after the open dialog; every other row expects exactly one more call, a
    // message with the application title, an OK button and no icon.
    if (message.isEmpty()) {
        QCOMPARE(appels.size(), 1);
        return;
    }
    QCOMPARE(appels.size(), 2);
    QCOMPARE(appels[1].texte, message);
    QCOMPARE(appels[1].titre, QString::fromLatin1(Dialogues::TitreApplication));
    QCOMPARE(appels[1].boutons, int(Dialogues::OK));
    QCOMPARE(appels[1].icone, int(Dialogues::SansIcone));
}

void TestImportListe::choixDesChamps_data()
{
    QTest::addColumn<QList<int>>("champs");   // name fields filled for pupils 1 and 3
    QTest::addColumn<QStringList>("valeurs"); // then these values over them
    QTest::addColumn<QStringList>("attendus"); // rows 0..2

    // Three empty rows, expected when the import finds no name to take.
    const QStringList vides{"|", "|", "|"};
    // Taken together, the first three rows show the order of choice: fields 42 and 43 when the
    // file has them, else 40 and 41, else 1 and 2. Pupil 2 has no fields, which leaves the middle
    // row empty.
    QTest::newRow("42 et 43") << QList<int>{1, 2, 40, 41, 42, 43} << QStringList() << QStringList{"C42L1|C43L1", "|", "C42L3|C43L3"};
    QTest::newRow("40 et 41") << QList<int>{1, 2, 40, 41} << QStringList() << QStringList{"C40L1|C41L1", "|", "C40L3|C41L3"};
    QTest::newRow("1 et 2") << QList<int>{1, 2} << QStringList() << QStringList{"C1L1|C2L1", "|", "C1L3|C2L3"};
    // Field 42 without 43 leaves every row empty rather than falling back to 40 and 41 or to 1 and
    // 2.
    QTest::newRow("42 sans 43") << QList<int>{1, 2, 42} << QStringList() << vides;
    // Blanks in pupil 1's field 43 empty every row, pupil 3's included, as the expected rows show.
    QTest::newRow("43 fait de blancs") << QList<int>{1, 2, 42, 43} << QStringList{"1,43,   "} << vides;
    // Pupil 1's field 41 is empty and there is no 42 or 43, so both pupils fall back to fields 1
    // and 2.
    QTest::newRow("41 vide, 42 et 43 vides") << QList<int>{1, 2, 40} << QStringList{"1,41,"} << QStringList{"C1L1|C2L1", "|", "C1L3|C2L3"};
    // Leading blanks in a name are kept, and an integer cell is imported as its text.
    QTest::newRow("blancs en tête gardés, nombre en texte")
        << QList<int>{42, 43} << QStringList{"1,42,  C42L1", "3,43,#7"} << QStringList{"  C42L1|C43L1", "|", "C42L3|7"};
}

void TestImportListe::choixDesChamps()
{
    QFETCH(QList<int>, champs);
    QFETCH(QStringList, valeurs);
    QFETCH(QStringList, attendus);
    auto t = std::make_unique<TableAncienne>();
    // Pupils 1 and 3 get each listed field, valued "C<field>L<pupil>", so field 42 of pupil 3
    // holds "C42L3"; pupil 2 gets no fields at all.
    for (int p : {1, 3})
        for (int c : champs)
            (*t)(p, c) = ValeurStockee::texte(QStringLiteral("C%1L%2").arg(c).arg(p));
    // The overrides come afterwards so that they replace those values.
    remplis(*t, valeurs);
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    const QString chemin = DossierClasses() + QStringLiteral("/ancienne.not");
    QVERIFY(ecrireFichier(chemin, encodeAncienne(*t)));
    classe.boites.repond(chemin);
    depuisQuabrelis12(classe.feuille());
    // An empty sheet takes the file's order, gaps included: no re-sort.
    QCOMPARE(nomsDeFeuille(classe.feuille(), 3), attendus);
    // Row 3 stays empty: only as many rows as the file has pupils, the gap included, are used.
    QCOMPARE(classe.feuille().texte(C::NomEleve, 3), QString());
    // Only the open dialog was called, so no message came with the import.
    QCOMPARE(classe.boites.appels().size(), 1);
}

void TestImportListe::placementOrdreEtRechargement()
{
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    FeuilleNotes &f = classe.feuille();
    // Five pupils with their own values in the shown term's boxes and in other terms' cells.
    const QStringList presents{"ZOLA|Emile", "BERT|Paul", "MARTIN|Luc", "DUPONT|Marie", "Dupont|Anne"};
    metNoms(f, presents);
    for (int r = 0; r < presents.size(); ++r) {
        const QString qui = presents[r];
        f.fixeTexte(C::Appreciations, r, QStringLiteral("A:") + qui);
        f.fixeTexte(C::BonusMalus, r, QString::number(r + 1));
        // A term-1 mark of assignment 3 that depends on the row, so a pupil separated from its
        // values would show.
        f.fixeTexte(C::Notes, FeuilleNotes::indexNote(3, r), QString::number(10 + r));
        f.fixeTexte(C::MoyenneTrimestre1, r, QStringLiteral("%1,0").arg(10 + r));
        // Grid-only values (the term-2 comment and columns 59 and 60) have no box while term 1 is
        // shown, yet must follow their pupil too.
        f.grille().fixeTexte(r + 1, MSGrille::colonneAppreciation(2), QStringLiteral("T2:") + qui);
        f.grille().fixeTexte(r + 1, 59, QStringLiteral("P:") + qui);
        f.grille().fixeTexte(r + 1, 60, QStringLiteral("D:") + qui);
    }
    // The file list mixes an accented initial, a prefix pair DUPONT/DUPONTEL, a duplicate of a
    // present pupil, a leading blank and a case pair.
    const QStringList importes{"ÉMERY|Lou", "DUPONTEL|Anne", "DUPONT|Marie", " ARNAUD|Eve", "ABEL|Zoé", "Abel|Jo"};
    const QString chemin = DossierClasses() + QStringLiteral("/recente.not");
    QVERIFY(ecrireFichier(chemin, fichier13(importes)));
    classe.boites.repond(chemin);
    depuisQuabrelis13(f);

    // Character codes: a blank first, capitals before small letters, a prefix first, accents last.
    const QStringList ordre{" ARNAUD|Eve", "ABEL|Zoé", "Abel|Jo", "BERT|Paul", "DUPONTEL|Anne", "DUPONT|Marie",
                            "DUPONT|Marie", "Dupont|Anne", "MARTIN|Luc", "ZOLA|Emile", "ÉMERY|Lou"};
    // Eleven names in order, DUPONT|Marie twice since the duplicate is kept, then an empty twelfth
    // row.
    QCOMPARE(nomsDeFeuille(f, 12), ordre + QStringList{"|"});
    const MSGrille &g = f.grille();
    int dejaLa = 0;
    for (int r = 0; r < ordre.size(); ++r) {
        const QString qui = ordre[r];
        // Grid line r + 1 matches sheet row r, with surname and first name in grid columns 0 and
        // 1.
        QCOMPARE(g.texte(r + 1, 0) + u'|' + g.texte(r + 1, 1), qui);
        if (!g.texte(r + 1, 59).isEmpty()) { // a pupil that was there: every value beside its name
            ++dejaLa;
            // avant is the pupil's row before the import, so its bonus (avant + 1), mark and
            // average must have moved with it. For DUPONT|Marie indexOf gives the one present row.
            const int avant = int(presents.indexOf(qui));
            QCOMPARE(g.texte(r + 1, 59), QStringLiteral("P:") + qui);
            QCOMPARE(g.texte(r + 1, 60), QStringLiteral("D:") + qui);
            QCOMPARE(g.texte(r + 1, MSGrille::colonneAppreciation(2)), QStringLiteral("T2:") + qui);
            QCOMPARE(f.texte(C::Appreciations, r), QStringLiteral("A:") + qui);
            QCOMPARE(f.texte(C::BonusMalus, r), QString::number(avant + 1));
            QCOMPARE(f.texte(C::Notes, FeuilleNotes::indexNote(3, r)), QString::number(10 + avant));
            QCOMPARE(f.texte(C::MoyenneTrimestre1, r), QStringLiteral("%1,0").arg(10 + avant));
            // A pupil already there gets no identity value, even when the file lists the same
            // name.
            QCOMPARE(g.texte(r + 1, 41), QString());
        } else { // imported: identity columns 41..58, nothing else
            for (int c = 41; c <= 58; ++c)
                QCOMPARE(g.texte(r + 1, c), identite(c, qui));
            QCOMPARE(g.texte(r + 1, 59), QString());
            QCOMPARE(g.texte(r + 1, 60), QString());
            // Columns 2 and 16 were filled in the source file but must stay empty.
            QCOMPARE(g.texte(r + 1, 2), QString());
            QCOMPARE(g.texte(r + 1, 16), QString());
            QCOMPARE(f.texte(C::Appreciations, r), QString());
            QCOMPARE(f.texte(C::BonusMalus, r), QString());
        }
    }
    // Each of the five present pupils was found once, so none was lost or overwritten.
    QCOMPARE(dejaLa, presents.size());
    // The grid line after the last pupil is empty, and so is its comment box.
    QVERIFY(g.ligneVide(ordre.size() + 1));
    QCOMPARE(f.texte(C::Appreciations, ordre.size()), QString());
    // The import marks the class modified.
    QVERIFY(FeuilleModifiee);
}

void TestImportListe::placesLibres_data()
{
    QTest::addColumn<QList<int>>("lignesNommees");
    QTest::addColumn<int>("nombreDansLeFichier");
    QTest::addColumn<QStringList>("attendus");

    // jusqua48 names rows 0 to 47, toutes all 50 rows.
    QList<int> jusqua48, toutes;
    for (int r = 0; r < 50; ++r) {
        if (r < 48)
            jusqua48 << r;
        toutes << r;
    }
    // Only two rows are free, so of five pupils Z1 and Z2 enter and the others are left out.
    QTest::newRow("48 noms, 5 élèves") << jusqua48 << 5 << QStringList{"Z1", "Z2"};
    // A full sheet takes nobody, and placesLibres still expects no message.
    QTest::newRow("feuille pleine") << toutes << 3 << QStringList();
    // Rows 0 to 4 and 7 are named; the expected result shows Z3 left out when a named row follows
    // the first free one.
    QTest::newRow("une ligne occupée après la première libre") << QList<int>{0, 1, 2, 3, 4, 7} << 4
                                                                << QStringList{"Z1", "Z2", "Z4"};
}

void TestImportListe::placesLibres()
{
    QFETCH(QList<int>, lignesNommees);
    QFETCH(int, nombreDansLeFichier);
    QFETCH(QStringList, attendus);
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    FeuilleNotes &f = classe.feuille();
    for (int r : lignesNommees)
        metNoms(f, {QStringLiteral("A%1|x").arg(r, 2, 10, QLatin1Char('0'))}, r);
    QStringList fichier;
    for (int i = 1; i <= nombreDansLeFichier; ++i)
        fichier << QStringLiteral("Z%1|x").arg(i);
    const QString chemin = DossierClasses() + QStringLiteral("/ancienne.not");
    QVERIFY(ecrireFichier(chemin, ancienneAvecNoms(fichier)));
    classe.boites.repond(chemin);
    depuisQuabrelis12(f);

    QStringList ordre;
    for (int r : lignesNommees)
        ordre << QStringLiteral("A%1|x").arg(r, 2, 10, QLatin1Char('0'));
    for (const QString &z : attendus)
        ordre << z + QStringLiteral("|x");
    // The expected list is the named rows, then the imported ones, padded with empty rows up to
    // 50.
    while (ordre.size() < 50)
        ordre << QStringLiteral("|");
    QCOMPARE(nomsDeFeuille(f), ordre);
    // No message in any case, even when pupils were left out.
    QCOMPARE(classe.boites.appels().size(), 1);
}

void TestImportListe::enregistrementApresImport()
{
    // A class of two pupils, every setting of the three terms filled; the first term shown.
    auto d = std::make_unique<DonneesFichierClasse>(classeComplete());
    // Every cell of pupils 3 to 50, across all 61 columns, is made Empty.
    for (int p = 1; p <= 50; ++p)
        for (int c = 0; c < 61; ++c) {
            const auto e = EmplacementsClasse::celluleEleve(p, c);
            if (p > 2)
                d->tampon(e.champ, e.ligne) = ValeurStockee();
        }
    // Field 13 holds surnames, so pupils 1 and 2 become BERT and MARTIN.
    d->tampon(13, 1) = ValeurStockee::texte(QStringLiteral("BERT"));
    d->tampon(13, 2) = ValeurStockee::texte(QStringLiteral("MARTIN"));
    const QByteArray original = FichierClasse::encode(*d);

    ClasseEnTest classe;
    const QString chemin = DossierClasses() + QStringLiteral("/3èmeB.not");
    const QString source = DossierClasses() + QStringLiteral("/source.not");
    QVERIFY(ecrireFichier(source, fichier13({QStringLiteral("ZOLA|Émile")})));
    // Each pass rewrites the class file from original, opens it on term 1, imports only when asked
    // and saves, so the two saved files differ only by the import.
    auto ouvreEtEnregistre = [&](bool importer) {
        QVERIFY(ecrireFichier(chemin, original));
        classe.boites.repond(chemin);
        classe.fenetres.trimestres = {1};
        QVERIFY(CommandeOuvrir());
        if (importer) {
            classe.boites.repond(source);
            depuisQuabrelis13(classe.feuille());
        }
        QVERIFY(EnregistrerClasse());
    };
    // The save without import is the reference, so whatever opening and saving change by
    // themselves does not count.
    ouvreEtEnregistre(false);
    const QByteArray sansImport = lireFichier(chemin);
    ouvreEtEnregistre(true);

    // The same file, but for the new pupil's line: the other terms keep their settings.
    auto attendu = std::make_unique<DonneesFichierClasse>();
    QVERIFY(FichierClasse::decode(sansImport, *attendu));
    attendu->tampon(13, 3) = ValeurStockee::texte(QStringLiteral("ZOLA"));
    attendu->tampon(14, 3) = ValeurStockee::texte(QStringLiteral("Émile"));
    for (int c = 41; c <= 58; ++c)
        attendu->tampon(EmplacementsClasse::ChampDeColonne[c], 3) = ValeurStockee::texte(identite(c, QStringLiteral("ZOLA|Émile")));
    // Bytes compared: anything else the import touched, such as another term's settings, would
    // fail the test.
    QCOMPARE(lireFichier(chemin), FichierClasse::encode(*attendu));
}

void TestImportListe::actifsSansMoyenneAnnuelle()
{
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    // On a fresh class the older imports are available.
    QVERIFY(importsQuabrelisActifs(classe.feuille()));
    classe.feuille().fixeTexte(C::MoyenneTrimestre1, 4, QStringLiteral("12,0"));
    // Setting a term-1 average fills a BilanTrimestre box; the test checks this before relying on
    // it.
    QVERIFY(!classe.feuille().texte(C::BilanTrimestre, 3).isEmpty());
    // With that box filled, importsQuabrelisActifs turns false.
    QVERIFY(!importsQuabrelisActifs(classe.feuille()));
}

void TestImportListe::gepPagesDeCode_data()
{
    QTest::addColumn<QByteArray>("pageDeCode"); // as the table declares it; null: nothing
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<QByteArray>("prenom");

    // Each row gives the name in the bytes that its declared code page must read as the expected
    // "ÉMERY|Léa"; the last row writes the name as UTF-8.
    QTest::newRow("pilote ANSI") << QByteArray("LDID/87") << QByteArray("\xC9MERY") << QByteArray("L\xE9" "a");
    QTest::newRow("pilote Windows") << QByteArray("LDID/3") << QByteArray("\xC9MERY") << QByteArray("L\xE9" "a");
    QTest::newRow("pilote DOS 850") << QByteArray("LDID/2") << QByteArray("\x90MERY") << QByteArray("L\x82" "a");
    // With no declaration, the bytes are those of the LDID/2 row, so nothing declared must be read
    // the same way.
    QTest::newRow("rien de déclaré: DOS 850") << QByteArray() << QByteArray("\x90MERY") << QByteArray("L\x82" "a");
    QTest::newRow("fichier .cpg 1252") << QByteArray("1252") << QByteArray("\xC9MERY") << QByteArray("L\xE9" "a");
    QTest::newRow("fichier .cpg UTF-8") << QByteArray("UTF-8") << QStringLiteral("ÉMERY").toUtf8() << QStringLiteral("Léa").toUtf8();
}

void TestImportListe::gepPagesDeCode()
{
    QFETCH(QByteArray, pageDeCode);
    QFETCH(QByteArray, nom);
    QFETCH(QByteArray, prenom);
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    // The table goes in a gep folder inside the class's temporary folder.
    const QString dossier = classe.dossier.filePath(QStringLiteral("gep"));
    QVERIFY(QDir().mkpath(dossier));
    // A null pageDeCode passes nullptr, so tableGep declares no code page; a second record checks
    // how blanks are treated.
    const QString table = tableGep(dossier, pageDeCode.isNull() ? nullptr : pageDeCode.constData(),
                                   {{nom, prenom}, {" DE LA TOUR", "Anne-Sophie"}});
    classe.boites.repond(table);
    depuisGep(classe.feuille());
    // Padding blanks go, a leading blank stays.
    QCOMPARE(nomsDeFeuille(classe.feuille(), 3), (QStringList{"ÉMERY|Léa", " DE LA TOUR|Anne-Sophie", "|"}));
    // Only the open dialog was called and none is left pending.
    QCOMPARE(classe.boites.appels().size(), 1);
    QVERIFY(!classe.boites.occupe());
}

void TestImportListe::gepRemplitDepuisLeHaut()
{
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    FeuilleNotes &f = classe.feuille();
    QStringList vingt;
    // Twenty names N00 to N19.
    for (int r = 0; r < 20; ++r)
        vingt << QStringLiteral("N%1|x").arg(r, 2, 10, QLatin1Char('0'));
    metNoms(f, vingt);
    // Assignment-1 marks on rows 0 to 2, to show that the import replaces names only.
    for (int r = 0; r < 3; ++r)
        f.fixeTexte(C::Notes, FeuilleNotes::indexNote(1, r), QString::number(r + 11));
    const QString dossier = classe.dossier.filePath(QStringLiteral("gep"));
    QVERIFY(QDir().mkpath(dossier));
    // The folder itself may be chosen; a deleted record is passed over.
    tableGep(dossier, "LDID/87", {{"ZOLA", "Emile"}, {"EFFACE", "Record"}, {"ABEL", "Jo"}, {"", ""}}, {1});
    classe.boites.repond(dossier);
    depuisGep(f);
    // The import starts at the top without sorting, so ZOLA stays before ABEL, the empty record
    // clears row 2, and rows 3 onward keep their names.
    QCOMPARE(nomsDeFeuille(f, 20), QStringList({"ZOLA|Emile", "ABEL|Jo", "|"}) + vingt.mid(3));
    for (int r = 0; r < 3; ++r) {
        // The marks remain both in the box and in the grid column of assignment 1, term 1.
        QCOMPARE(f.texte(C::Notes, FeuilleNotes::indexNote(1, r)), QString::number(r + 11));
        QCOMPARE(f.grille().texte(r + 1, MSGrille::colonneNote(1, 1)), QString::number(r + 11));
    }

    // Sixty records: the first fifty.
    QList<QByteArrayList> soixante;
    for (int i = 0; i < 60; ++i)
        soixante << QByteArrayList{"G" + QByteArray::number(i), "y"};
    // The folder is emptied before each new table is written into it.
    QDir(dossier).removeRecursively();
    QVERIFY(QDir().mkpath(dossier));
    classe.boites.repond(tableGep(dossier, "LDID/87", soixante));
    depuisGep(f);
    QCOMPARE(f.texte(C::NomEleve, 0), QStringLiteral("G0"));
    QCOMPARE(f.texte(C::NomEleve, 49), QStringLiteral("G49"));

    // Whatever the case of the table's name and extension, and of its code page file's.
    QDir(dossier).removeRecursively();
    QVERIFY(QDir().mkpath(dossier));
    const QString table = tableGep(dossier, "1252", {{"\xC9L\xC8VE", "Zo\xE9"}}); // Windows-1252 bytes
    // The table and its .cpg file are renamed to mixed case; the pattern list finds the .cpg
    // whichever case tableGep used.
    QVERIFY(QFile::rename(table, dossier + QStringLiteral("/F_Ele.Dbf")));
    const QStringList cpg = QDir(dossier).entryList({QStringLiteral("*.cpg"), QStringLiteral("*.CPG")}, QDir::Files);
    QCOMPARE(cpg.size(), 1);
    QVERIFY(QFile::rename(dossier + u'/' + cpg.first(), dossier + QStringLiteral("/f_ele.Cpg")));
    // Cleared so the count below covers this import alone.
    classe.boites.efface();
    classe.boites.repond(dossier + QStringLiteral("/F_Ele.Dbf"));
    depuisGep(f);
    QCOMPARE(classe.boites.appels().size(), 1); // the dialog, no message
    QCOMPARE(f.texte(C::NomEleve, 0), QStringLiteral("ÉLÈVE"));
    QCOMPARE(f.texte(C::PrenomEleve, 0), QStringLiteral("Zoé"));
}

void TestImportListe::gepIllisible_data()
{
    // Number of fields the table declares.
    QTest::addColumn<int>("champs");
    QTest::addColumn<int>("coupe"); // bytes cut from the end of the table; -1: no table
    // How many rows the import is expected to overwrite before it reports the table unreadable.
    QTest::addColumn<int>("remplaces");

    // A .txt path that is never created, so there is no table.
    QTest::newRow("pas de table") << 3 << -1 << 0;
    QTest::newRow("pas de champ 2") << 2 << 0 << 0;
    // Cutting 40 bytes plus the end mark leaves two whole records: ABEL and BERT enter, then the
    // message comes.
    QTest::newRow("coupée dans le troisième enregistrement") << 3 << 40 << 2;
}

void TestImportListe::gepIllisible()
{
    QFETCH(int, champs);
    QFETCH(int, coupe);
    QFETCH(int, remplaces);
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    FeuilleNotes &f = classe.feuille();
    // Four names, so overwritten rows and kept rows both show.
    const QStringList avant{"N0|x", "N1|x", "N2|x", "N3|x"};
    metNoms(f, avant);
    const QString dossier = classe.dossier.filePath(QStringLiteral("gep"));
    QVERIFY(QDir().mkpath(dossier));
    QString table = dossier + QStringLiteral("/autre.txt");
    if (coupe >= 0) {
        table = tableGep(dossier, "LDID/87", {{"ABEL", "Jo"}, {"BERT", "Paul"}, {"CARON", "Lise"}}, {}, champs);
        QFile fichier(table);
        QVERIFY(fichier.resize(fichier.size() - 1 - coupe)); // the end-of-file mark, then record bytes
    }
    classe.boites.repond(table);
    depuisGep(f);

    const QStringList lus{"ABEL|Jo", "BERT|Paul"};
    // The first remplaces rows take the records read and the rest keep their names: what was read
    // before the failure stays.
    QCOMPARE(nomsDeFeuille(f, 4), lus.mid(0, remplaces) + avant.mid(remplaces));
    // The last dialog text is MessageGepIllisible.
    QCOMPARE(classe.boites.textes().last(), MessageGepIllisible);
    QVERIFY(!classe.boites.occupe());
}

QTEST_GUILESS_MAIN(TestImportListe)
#include "tst_importliste.moc"

void TestImportListe::fichierEnormeRefuse_data()
{
    QTest::addColumn<int>("import");
    QTest::newRow("1.2") << int(Quab12);
    QTest::newRow("1.3") << int(Quab13);
}

// A file larger than any class file is refused as unreadable before it is read.
void TestImportListe::fichierEnormeRefuse()
{
    QFETCH(int, import);
    ClasseEnTest classe;
    QVERIFY(CommandeNouvelleClasse());
    const QString chemin = DossierClasses() + QStringLiteral("/film.not");
    // A file of UnGigaOctet bytes at the path the dialog returns.
    QVERIFY(creeFichierCreux(chemin, UnGigaOctet));
    classe.boites.efface();
    classe.boites.repond(chemin);
    // Peak memory in kilobytes before the import.
    const long avant = memoireCreteKo();
    lance(Import(import), classe.feuille());
    // Growth must stay under 64 × 1024 KB, far below the file's size, so the file was not loaded;
    // a failure prints the growth.
    QVERIFY2(memoireCreteKo() - avant < 64 * 1024, qPrintable(QString::number(memoireCreteKo() - avant)));
    QCOMPARE(classe.boites.textes().last(), MessageIllisible);
}
