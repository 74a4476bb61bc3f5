// The whole open path: the bytes as a class file in the classes folder, opened by the "Ouvrir"
// command on a term, saved, closed, then opened again. A file that opens must save, and what it
// saved must open again and save the same bytes.
#include "cible.h"
#include "support/classeentest.h"
#include "support/fichiers.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Opens `chemin` on term `trimestre`; true when a sheet is open after.
bool ouvre(ClasseEnTest &banc, const QString &chemin, int trimestre)
{
    banc.boites.efface();
    banc.boites.repond(chemin);
    banc.fenetres.trimestres = {trimestre};
    modQuabrelis3::CommandeOuvrir();
    return modQuabrelis3::Feuille() != nullptr;
}

// Saves the open class over its file and closes it; the bytes saved.
QByteArray enregistreEtFerme(ClasseEnTest &banc, const QString &chemin)
{
    modQuabrelis3::FeuilleModifiee = true;
    FUZZ_VERIFIE(modQuabrelis3::EnregistrerClasse());
    FUZZ_VERIFIE(!modQuabrelis3::FeuilleModifiee);
    const QByteArray ecrits = lireFichier(chemin);
    FUZZ_VERIFIE(modQuabrelis3::FermerClasse());
    FUZZ_VERIFIE(!modQuabrelis3::Feuille());
    return ecrits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static int argc = 1;
    static char nom[] = "fuzz_ouverture";
    static char *argv[] = {nom, nullptr};
    static QCoreApplication *application = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    // One bench for the whole run (the class's state is global); its folder goes at the end.
    static ClasseEnTest banc;
    (void)application;

    const QString chemin = modQuabrelis3::DossierClasses() + QStringLiteral("/essai.not");
    FUZZ_VERIFIE(ecrireFichier(chemin, octetsDe(donnees, taille)));
    const int trimestre = 1 + int(taille % 3);
    modQuabrelis3::OublieClasse();
    if (ouvre(banc, chemin, trimestre)) {
        const QByteArray premiers = enregistreEtFerme(banc, chemin);
        FUZZ_VERIFIE(ouvre(banc, chemin, trimestre));
        FUZZ_VERIFIE(enregistreEtFerme(banc, chemin) == premiers);
    }
    modQuabrelis3::OublieClasse();
    QFile::remove(chemin);
    return 0;
}
