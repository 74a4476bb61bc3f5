// The print engine's figures: laying out a full grade sheet (50 pupils, 10 assignments) and
// rendering it to a PDF, as a teacher's print does before the page goes to the printer. Part of
// the windows' benchmark, whose main sets up the offscreen application.
#include "printing/feuilleessai.h"
#include "printing/commandesimpression.h"
#include "printing/ui/imprimantes.h"
#include "printing/ui/rendu.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_MiseEnPageFeuilleComplete(benchmark::State &state)
{
    const InstantaneFeuille f = feuilleEssai(50, 10, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(CommandesImpression::documentNotes(f));
}
BENCHMARK(BM_MiseEnPageFeuilleComplete)->Unit(benchmark::kMillisecond);

void BM_FeuilleCompleteEnPdf(benchmark::State &state)
{
    QTemporaryDir dossier;
    const InstantaneFeuille f = feuilleEssai(50, 10, true);
    ImprimantePdf pdf(dossier.filePath(QStringLiteral("feuille.pdf")));
    for (auto _ : state)
        benchmark::DoNotOptimize(pdf.imprime(CommandesImpression::documentNotes(f)));
}
BENCHMARK(BM_FeuilleCompleteEnPdf)->Unit(benchmark::kMillisecond);

void BM_PaysageCompletEnPdf(benchmark::State &state)
{
    QTemporaryDir dossier;
    const InstantaneFeuille f = feuilleEssai(50, 10, true);
    ImprimantePdf pdf(dossier.filePath(QStringLiteral("paysage.pdf")));
    for (auto _ : state)
        benchmark::DoNotOptimize(pdf.imprime(CommandesImpression::documentPaysage(f)));
}
BENCHMARK(BM_PaysageCompletEnPdf)->Unit(benchmark::kMillisecond);

} // namespace
