/*
 * Benchmarks the address book: filling the town table, looking up a postcode with its town, and
 * loading and saving a book with every slot taken. carnetPlein builds that full book.
 * prepareCarnetPlein points the program's folder at a temporary directory and creates the
 * correspondents' folder there. It then installs the full book as the global Correspondants and
 * marks it modified. The load benchmark saves once before timing, so a file exists to read.
 */
#include "addressbook/carnet.h"
#include "addressbook/villes.h"
#include "classe/modquabrelis3.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace modAgenda;

namespace {

// Every slot taken, with texts of everyday length.
Carnet carnetPlein()
{
    Carnet c;
    // One entry per slot, NombreLettres × PlacesParLettre in all; each name starts with the
    // letter's character and ends with the place on two zero-padded digits, so letter 2, place 5
    // gives "CNOM05", and no two names repeat.
    for (int lettre = 0; lettre < NombreLettres; ++lettre)
        for (int place = 0; place < PlacesParLettre; ++place) {
            EntreeCorrespondant e;
            e[Titre] = QStringLiteral("Madame");
            e[Nom] = QStringLiteral("%1NOM%2").arg(QChar(u'A' + lettre)).arg(place, 2, 10, QChar(u'0'));
            e[Prenom] = QStringLiteral("Hélène");
            e[AdresseDomicile] = QStringLiteral("12 rue des Écoles");
            e[CodePostalDomicile] = QStringLiteral("77320");
            e[VilleDomicile] = QStringLiteral("La Ferté Gaucher");
            e[DepartementDomicile] = QStringLiteral("SEINE ET MARNE");
            e[PaysDomicile] = e[PaysBureau] = QStringLiteral("FRANCE");
            e[Telephone1Domicile] = QStringLiteral("01 64 00 00 00");
            e[EmailDomicile] = QStringLiteral("helene@exemple.fr");
            e[NotesCorrespondant] = QStringLiteral("Rencontrée à la réunion de rentrée.");
            c.insere(e);
        }
    return c;
}

// The first fill is the one the user waits for; later ones find it done.
void BM_ChargeVilles(benchmark::State &state)
{
    for (auto _ : state)
        ChargeVilles();
}
// Iterations(1) times a single call, so the figure is that first fill and not an average that
// includes later calls.
BENCHMARK(BM_ChargeVilles)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_RechercheCodePostal(benchmark::State &state)
{
    // Filled before timing, so each iteration measures the lookup alone.
    ChargeVilles();
    for (auto _ : state)
        benchmark::DoNotOptimize(RechercheCodePostalDomicile(QStringLiteral("77320"), QStringLiteral("Dagny")));
}
BENCHMARK(BM_RechercheCodePostal)->Unit(benchmark::kMicrosecond);

// A full book to be saved, in a folder of its own.
void prepareCarnetPlein(const QTemporaryDir &dossier)
{
    modQuabrelis3::FixeDossierProgramme(dossier.path());
    CreeDossierCorrespondants();
    Correspondants = carnetPlein();
    CarnetModifie = true;
}

void BM_ChargeCorrespondants(benchmark::State &state)
{
    // The directory lives until the function returns, so the program folder stays valid for every
    // iteration.
    QTemporaryDir dossier;
    prepareCarnetPlein(dossier);
    // One save before timing, so each load reads the full book's file.
    EnregistreCorrespondants();
    for (auto _ : state)
        benchmark::DoNotOptimize(ChargeCorrespondants());
}
BENCHMARK(BM_ChargeCorrespondants)->Unit(benchmark::kMicrosecond);

void BM_EnregistreCorrespondants(benchmark::State &state)
{
    QTemporaryDir dossier;
    prepareCarnetPlein(dossier);
    for (auto _ : state)
        benchmark::DoNotOptimize(EnregistreCorrespondants());
}
BENCHMARK(BM_EnregistreCorrespondants)->Unit(benchmark::kMicrosecond);

} // namespace
