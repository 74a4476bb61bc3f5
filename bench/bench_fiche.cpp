#include "classe/modquabrelis3.h"
#include "platform/dialoguesscriptes.h"
#include "pupilcard/ficheeleve.h"
#include "pupilcard/graphiqueseleve.h"
#include "sheet/feuillenotes.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// A full class on the sheet: 50 named pupils, thirty marks each, every class average entered.
std::unique_ptr<FeuilleNotes> classePleine()
{
    using C = FeuilleNotes::Controle;
    modQuabrelis3::NoteMaximaleDevoir.fill(20.0f);
    auto f = std::make_unique<FeuilleNotes>();
    MSGrille &g = f->grille();
    for (int p = 0; p < 50; ++p) {
        f->fixeTexte(C::NomEleve, p, QStringLiteral("NOM%1").arg(p, 2, 10, QLatin1Char('0')));
        f->fixeTexte(C::PrenomEleve, p, QStringLiteral("Prénom"));
        for (int t = 1; t <= 3; ++t)
            for (int k = 1; k <= 10; ++k)
                g.fixeTexte(MSGrille::ligneEleve(p), MSGrille::colonneNote(t, k), QStringLiteral("%1,5").arg((p + 3 * k) % 20));
    }
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= 10; ++k)
            g.fixeTexte(MSGrille::LigneMoyennesDevoirs, MSGrille::colonneNote(t, k), QStringLiteral("11,25 "));
    return f;
}

// Opening the card: the directory, the selector, a pupil's identity and marks.
void BM_OuvertureFiche(benchmark::State &state)
{
    DialoguesScriptes boites;
    Plateforme::installeDialogues(&boites);
    auto f = classePleine();
    for (auto _ : state) {
        FicheEleve fiche(*f);
        fiche.ChargeIdentite(17);
        fiche.ChargeNotes(17);
        benchmark::DoNotOptimize(fiche.resultats());
    }
    Plateforme::installeDialogues(nullptr);
}
BENCHMARK(BM_OuvertureFiche)->Unit(benchmark::kMicrosecond);

// "Elève suivant" on the year tab: the next pupil loaded and the year chart rebuilt.
void BM_SuivantEtGraphiqueAnnee(benchmark::State &state)
{
    DialoguesScriptes boites;
    Plateforme::installeDialogues(&boites);
    auto f = classePleine();
    FicheEleve fiche(*f);
    for (auto _ : state) {
        modQuabrelis3::EleveCourant = 20;
        fiche.Suivant();
        benchmark::DoNotOptimize(GraphiquesEleve::graphique(GraphiquesEleve::donnees(fiche), GraphiquesEleve::Annee,
                                                            GraphiquesEleve::Surface::Ecran));
    }
    Plateforme::installeDialogues(nullptr);
}
BENCHMARK(BM_SuivantEtGraphiqueAnnee)->Unit(benchmark::kMicrosecond);

} // namespace
