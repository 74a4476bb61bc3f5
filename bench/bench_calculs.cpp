/*
 * Benchmarks the grade sheet's computations on a synthetic full term: a complete recalculation,
 * and one mark typed into a box that then loses focus. termeComplet sets the global current term
 * and maximum marks, then fills a FeuilleNotes with coefficients, names, marks and some bonuses.
 * Each benchmark installs scripted dialogs before building the sheet and removes them with nullptr
 * at the end.
 */
#include "classe/modquabrelis3.h"
#include "sheet/calculsnotes.h"
#include "platform/dialoguesscriptes.h"
#include "sheet/feuillenotes.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// A full term on the sheet: 50 pupils, ten marks each on 20, coefficients set, bonus for some.
std::unique_ptr<FeuilleNotes> termeComplet()
{
    using C = FeuilleNotes::Controle;
    // These global settings are written before the sheet is built.
    modQuabrelis3::TrimestreCourant = 1;
    for (int i = 0; i < 10; ++i)
        modQuabrelis3::NoteMaximaleDevoir[size_t(i)] = 20.0f;
    auto f = std::make_unique<FeuilleNotes>();
    for (int k = 1; k <= 10; ++k)
        f->fixeTexte(C::Coefficients, k, QStringLiteral("1,00"));
    for (int p = 0; p < 50; ++p) {
        f->fixeTexte(C::NomEleve, p, QStringLiteral("NOM%1").arg(p));
        for (int k = 1; k <= 10; ++k)
            f->fixeTexte(C::Notes, FeuilleNotes::indexNote(k, p), QStringLiteral("%1,5").arg((p * 7 + k * 3) % 20));
        // Pupils 0, 5, …, 45 get a bonus of 1, ten pupils in all.
        if (p % 5 == 0)
            f->fixeTexte(C::BonusMalus, p, QStringLiteral("1"));
    }
    return f;
}

void BM_RecalculTrimestreComplet(benchmark::State &state)
{
    DialoguesScriptes boites;
    Plateforme::installeDialogues(&boites);
    auto f = termeComplet();
    for (auto _ : state)
        f->notes().RecalculeTout();
    Plateforme::installeDialogues(nullptr);
}
BENCHMARK(BM_RecalculTrimestreComplet)->Unit(benchmark::kMicrosecond);

// One mark typed and its box left: the checks, the pupil's average, the column's and the term's statistics.
void BM_NoteTapeeEtQuittee(benchmark::State &state)
{
    using C = FeuilleNotes::Controle;
    DialoguesScriptes boites;
    Plateforme::installeDialogues(&boites);
    auto f = termeComplet();
    // One full recalculation before timing, so the loop measures only the work one entry triggers.
    f->notes().RecalculeTout();
    int n = 0;
    for (auto _ : state) {
        // The same cell every iteration: assignment 3 of pupil 17.
        const int i = FeuilleNotes::indexNote(3, 17);
        f->donneFocus(C::Notes, i);
        // Alternates values so every entry changes the mark: n = 1 types "12", n = 2 types "13,5".
        f->saisit(C::Notes, i, (++n % 2) ? QStringLiteral("12") : QStringLiteral("13,5"));
        f->donneFocus(C::Dates, 0);
    }
    Plateforme::installeDialogues(nullptr);
}
BENCHMARK(BM_NoteTapeeEtQuittee)->Unit(benchmark::kMicrosecond);

} // namespace
