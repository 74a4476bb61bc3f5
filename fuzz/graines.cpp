// Writes the seed corpus of every fuzz target into the folder given, one sub-folder per target:
// files built by the tests' fixtures, whole, and a few damaged the ways a disk or a copy damages
// them (cut short, a length running past the end, a stray tag, bytes added).
#include "addressbook/carnet.h"
#include "cible.h"
#include "classe/emplacementsclasse.h"
#include "classe/fichierclasse.h"
#include "shell/importliste.h"
#include "support/classetype.h"
#include "support/fichiers.h"
#include "support/fichiersimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Graines = std::map<QString, QByteArray>;

// The damaged forms of a whole file: cut at several places, the first text's length set past the
// end, an unknown tag in place of the first value, bytes after the end.
void abimees(Graines &g, const QString &nom, const QByteArray &entier)
{
    // The whole file is kept as its own seed, under the bare name, beside its damaged forms.
    g[nom] = entier;
    // Cuts at 1, 2, 3 and 40 bytes, at half and at one short of the end. The test drops cuts
    // outside 1..size-1 and the map merges equal names, so a 3-byte file gives only cuts 1 and 2
    // (its half is 1, its size-1 is 2).
    for (qsizetype coupe : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(40), entier.size() / 2, entier.size() - 1})
        if (coupe > 0 && coupe < entier.size())
            g[nom + QStringLiteral("-coupe-%1").arg(coupe)] = entier.left(coupe);
    // Only files whose first two bytes are 8 and 0 get this form; both following bytes are set to
    // 0xFF.
    if (entier.size() >= 4 && entier.at(0) == 8 && entier.at(1) == 0) {
        QByteArray longue = entier;
        longue[2] = char(0xFF);
        longue[3] = char(0xFF);
        g[nom + QStringLiteral("-texte-trop-long")] = longue;
    }
    if (entier.size() >= 2) {
        QByteArray etiquette = entier;
        // Byte 0 becomes 7 whatever it held, including in files that do not start with 8 and 0.
        etiquette[0] = char(0x07);
        g[nom + QStringLiteral("-etiquette-inconnue")] = etiquette;
    }
    // The eight appended bytes are given with an explicit length because they contain a zero byte,
    // at which a plain C-string constructor would stop.
    g[nom + QStringLiteral("-octets-en-plus")] = entier + QByteArray("\x08\x00\x03\x00" "abc\xFF", 8);
}

// Used both for the class seeds and as the old-table target's "marqueur" seed: only buffer 0, row
// 0 is set, to the marker text.
QByteArray classeVide()
{
    auto d = std::make_unique<DonneesFichierClasse>();
    d->tampon(0, 0) = ValeurStockee::texte(QString::fromLatin1(EmplacementsClasse::Marqueur));
    return FichierClasse::encode(*d);
}

Graines classes()
{
    Graines g;
    // The complete fixture class and the marker-only class each get the full set of damaged forms.
    abimees(g, QStringLiteral("complete"), FichierClasse::encode(classeComplete()));
    abimees(g, QStringLiteral("vide"), classeVide());
    // Values of every type where texts are expected, and the reverse.
    auto d = std::make_unique<DonneesFichierClasse>(classeComplete());
    // Pupils 1 to 50, columns 0, 1, 2, 16 and 41 of each; p % 4 picks the value, so pupil 4 gets
    // integer -4, pupil 5 float -7.5, pupil 6 true and pupil 7 an empty value.
    for (int p = 1; p <= 50; ++p)
        for (int c : {0, 1, 2, 16, 41})
            d->tampon(EmplacementsClasse::celluleEleve(p, c).champ, p) =
                p % 4 == 0 ? ValeurStockee::entier(qint16(-p)) : p % 4 == 1 ? ValeurStockee::simple(-1.5f * p)
                           : p % 4 == 2 ? ValeurStockee::booleen(true) : ValeurStockee();
    // The reverse of the loop: a text in a maximum mark's slot and an integer in the class name's
    // slot, with a zero float in a coefficient's slot between them.
    d->tampon(EmplacementsClasse::noteMaximale(1, 1).champ, EmplacementsClasse::noteMaximale(1, 1).ligne) = ValeurStockee::texte(QStringLiteral("vingt"));
    d->tampon(EmplacementsClasse::coefficient(2, 3).champ, 3) = ValeurStockee::simple(0.0f);
    d->tampon(EmplacementsClasse::nomClasse().champ, EmplacementsClasse::nomClasse().ligne) = ValeurStockee::entier(3);
    // The mixed-type file is seeded whole only, with no damaged forms.
    g[QStringLiteral("types-meles")] = FichierClasse::encode(*d);
    return g;
}

Graines anciennes()
{
    using ImportListe::TableAncienne;
    Graines g;
    // The same 50 pupils are written with surnames at field 1, 40 or 42 and first names in the
    // next field. Each table gets its own damaged set, named after that field.
    for (int champNom : {1, 40, 42}) {
        auto t = std::make_unique<TableAncienne>();
        (*t)(0, 0) = ValeurStockee::texte(QStringLiteral("3èmeB"));
        for (int p = 1; p <= 50; ++p) {
            (*t)(p, champNom) = ValeurStockee::texte(QStringLiteral("NOM%1").arg(p));
            (*t)(p, champNom + 1) = ValeurStockee::texte(QStringLiteral("Prénom%1").arg(p));
            (*t)(p, 10) = ValeurStockee::entier(qint16(p));
        }
        abimees(g, QStringLiteral("noms-champ-%1").arg(champNom), encodeAncienne(*t));
    }
    g[QStringLiteral("marqueur")] = classeVide();
    return g;
}

Graines carnets()
{
    using namespace modAgenda;
    Graines g;
    Carnet c;
    // Splitting at '|' gives surname then first name; "ABEL|" gives an empty first name. All
    // surnames start with a capital, so insere files them under their letter.
    const QStringList noms{"DURAND|Élise", "MARTIN|Paul", "MARTINEZ|Luc", "ZOLA|Émile", "ABEL|"};
    for (const QString &n : noms) {
        EntreeCorrespondant e;
        const QStringList p = n.split(u'|');
        e[Nom] = p[0];
        e[Prenom] = p[1];
        e[AdresseDomicile] = QStringLiteral("12, rue des Écoles");
        e[CodePostalDomicile] = QStringLiteral("75005");
        e[VilleDomicile] = QStringLiteral("Paris");
        e[Telephone1Domicile] = QStringLiteral("01 02 03 04 05");
        c.insere(e);
    }
    abimees(g, QStringLiteral("cinq"), c.encode());
    // A full book: every place of every letter taken, every field filled as a teacher fills it.
    Carnet plein;
    for (int l = 0; l < NombreLettres; ++l)
        for (int place = 0; place < PlacesParLettre; ++place) {
            // Two digits with a leading zero: place 7 gives "07". That number ends the surname,
            // postal code and phone numbers, so the records of a block differ.
            const QString n = QStringLiteral("%1%2").arg(place, 2, 10, QLatin1Char('0'));
            EntreeCorrespondant e;
            e[Titre] = QStringLiteral("Madame");
            // Letter l gives the surname's first capital, so every entry lands in block l: with l
            // = 2 and place 7 the surname is "CUBERTIN-LEFÈVRE 07".
            e[Nom] = QString(QChar(u'A' + l)) + QStringLiteral("UBERTIN-LEFÈVRE ") + n;
            e[Prenom] = QStringLiteral("Marie-Hélène");
            e[AdresseDomicile] = QStringLiteral("%1, avenue du Général-de-Gaulle, résidence Les Tilleuls, bât. C").arg(place + 1);
            e[CodePostalDomicile] = QStringLiteral("690%1").arg(n);
            e[DepartementDomicile] = QStringLiteral("Rhône");
            e[PaysDomicile] = QStringLiteral("France");
            e[Telephone1Domicile] = QStringLiteral("04 78 12 34 %1").arg(n);
            e[Telephone2Domicile] = QStringLiteral("06 12 34 56 %1").arg(n);
            e[EmailDomicile] = QStringLiteral("marie-helene.aubertin-lefevre%1@exemple.fr").arg(n);
            e[AdresseBureau] = QStringLiteral("Collège Jean-Moulin, 3 rue des Écoles");
            e[CodePostalBureau] = QStringLiteral("69100");
            e[DepartementBureau] = QStringLiteral("Rhône");
            e[PaysBureau] = QStringLiteral("France");
            e[TelephoneBureau] = QStringLiteral("04 72 00 00 %1").arg(n);
            e[FaxBureau] = QStringLiteral("04 72 00 01 %1").arg(n);
            e[EmailBureau] = QStringLiteral("secretariat.college%1@ac-exemple.fr").arg(n);
            e[NotesCorrespondant] = QStringLiteral("Mère de deux élèves (6e B et 4e A) ; préfère être appelée le soir après "
                                                   "18 h ; représentante des parents au conseil de classe.");
            e[VilleBureau] = QStringLiteral("Villeurbanne");
            e[VilleDomicile] = QStringLiteral("Lyon 3e Arrondissement");
            // Each of the 26×50 inserts must be accepted. Keys rise with the place number, so each
            // entry takes the block's first free slot without shifting anything.
            FUZZ_VERIFIE(plein.insere(e).enregistree());
        }
    abimees(g, QStringLiteral("plein"), plein.encode());
    // The start of a book: readers load what follows as empty.
    g[QStringLiteral("debut")] = c.encode().left(4096);
    // An empty book cut down to its first 64 bytes.
    g[QStringLiteral("vide")] = Carnet().encode().left(64);
    return g;
}

Graines tables()
{
    Graines g;
    QTemporaryDir dossier;
    // Five pupils, including non-ASCII bytes in a name, an empty pair, and names padded with a
    // leading or trailing space.
    const QList<QByteArrayList> eleves{{"ZOLA", "Emile"}, {"EFFACE", "Record"}, {"\xC9MERY", "L\xE9" "a"}, {"", ""}, {" ABEL", "Jo "}};
    int i = 0;
    // Three code pages times one or three fields make six tables; i numbers them 0 to 5 in the
    // seed names.
    for (const char *page : {"LDID/87", "LDID/2", "1252"})
        for (int champs : {1, 3}) {
            const QString chemin = tableGep(dossier.path(), page, eleves, {1}, champs);
            abimees(g, QStringLiteral("table-%1-%2").arg(i++).arg(champs), lireFichier(chemin));
            QFile::remove(chemin);
        }
    // A table with no pupils, kept whole without damaged forms.
    g[QStringLiteral("sans-enregistrement")] = lireFichier(tableGep(dossier.path(), "LDID/87", {}));
    return g;
}

bool ecritGraines(const QString &dossier, const Graines &graines)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dossier))
        return false;
    // Stops at the first file that cannot be written, leaving the files already written on disk.
    for (const auto &[nom, octets] : graines)
        if (!ecrireFichier(dossier + u'/' + nom, octets))
            return false;
    std::printf("%s : %zu graines\n", qPrintable(dossier), graines.size());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Exit code 2 for a wrong argument count, 1 for a write failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage : graines_fuzz DOSSIER\n");
        return 2;
    }
    const QString racine = QFile::decodeName(argv[1]);
    // The root is wiped first, so seeds no longer built by an earlier run do not linger.
    QDir(racine).removeRecursively();
    // One set of class seeds serves three targets: fichierclasse, ouverture and classe13.
    const Graines c = classes();
    // && stops at the first folder that fails, and the folders after it are not written.
    const bool ok = ecritGraines(racine + QStringLiteral("/fichierclasse"), c) && ecritGraines(racine + QStringLiteral("/ouverture"), c)
                    && ecritGraines(racine + QStringLiteral("/classe13"), c)
                    && ecritGraines(racine + QStringLiteral("/ancienne"), anciennes())
                    && ecritGraines(racine + QStringLiteral("/carnet"), carnets())
                    && ecritGraines(racine + QStringLiteral("/tabledbase"), tables());
    return ok ? 0 : 1;
}
