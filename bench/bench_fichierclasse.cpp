/*
 * Benchmarks the class file format on the complete class from classeComplete: reading it from
 * disk, writing it to disk, and encoding it to bytes in memory. Each benchmark prepares its data
 * and folder before the loop, so only the file call is timed.
 */
#include "support/classetype.h"
#include "classe/fichierclasse.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_LectureClasseComplete(benchmark::State &state)
{
    // Encoded once, only to learn the file's size for the throughput figure.
    const QByteArray octets = FichierClasse::encode(classeComplete());
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("classe.not");
    FichierClasse::enregistre(chemin, classeComplete());
    // One object is filled again by every load.
    auto d = std::make_unique<DonneesFichierClasse>();
    for (auto _ : state) {
        bool ok = FichierClasse::charge(chemin, *d);
        benchmark::DoNotOptimize(ok);
    }
    // Bytes processed = iterations × file size; for example, 1,000 loads of a 10,000-byte file
    // report 10,000,000 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * octets.size());
}
BENCHMARK(BM_LectureClasseComplete)->Unit(benchmark::kMicrosecond);

void BM_EcritureClasseComplete(benchmark::State &state)
{
    const auto d = std::make_unique<DonneesFichierClasse>(classeComplete());
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("classe.not");
    for (auto _ : state) {
        bool ok = FichierClasse::enregistre(chemin, *d);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_EcritureClasseComplete)->Unit(benchmark::kMicrosecond);

void BM_EncodageClasseComplete(benchmark::State &state)
{
    const auto d = std::make_unique<DonneesFichierClasse>(classeComplete());
    for (auto _ : state)
        benchmark::DoNotOptimize(FichierClasse::encode(*d));
}
BENCHMARK(BM_EncodageClasseComplete)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
