// Start-up as a teacher waits for it: the program started as a process, timed until its first window
// (the splash) is shown and painted, and until its main window is, without the splash's delay;
// beside an empty Qt Widgets program built with the same flags. Each run also reports the process's
// resident memory at that moment. On a real display when DISPLAY is set, offscreen otherwise.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Mesure {
    double secondes = 0;
    long ko = 0;
    bool ok = false;
};

Mesure lance(const QString &exe, const QByteArray &mode)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value("QT_QPA_PLATFORM").isEmpty() && env.value("DISPLAY").isEmpty()
        && env.value("WAYLAND_DISPLAY").isEmpty())
        env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUABRELIS_MESURE_DEMARRAGE", QString::fromLatin1(mode));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer chrono;
    chrono.start();
    p.start(exe, {});
    Mesure m;
    QByteArray sortie;
    while (!sortie.contains('\n') && p.waitForReadyRead(60000))
        sortie += p.readAllStandardOutput();
    m.secondes = double(chrono.nsecsElapsed()) / 1e9;
    p.waitForFinished(60000);
    const QList<QByteArray> mots = sortie.trimmed().split(' ');
    m.ok = mots.size() == 2 && mots[0] == mode;
    m.ko = mots.value(1).toLong();
    return m;
}

void demarrage(benchmark::State &state, const QString &exe, const QByteArray &mode)
{
    double ko = 0;
    for (auto _ : state) {
        const Mesure m = lance(exe, mode);
        if (!m.ok) {
            state.SkipWithError("the program did not show its window");
            return;
        }
        state.SetIterationTime(m.secondes);
        ko = double(m.ko);
    }
    state.counters["memoire_Mo"] = ko / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A copy in a folder of its own: the program makes its classes folder beside itself.
    QTemporaryDir dossier;
    const QString exe = dossier.filePath(QStringLiteral("quabrelis"));
    QFile::copy(QStringLiteral(QUABRELIS_EXE), exe);
    const QString vide = QStringLiteral(QUABRELIS_PROGRAMME_VIDE);
    for (auto *b : {benchmark::RegisterBenchmark("BM_ProgrammeVide/premiere", demarrage, vide, QByteArray("premiere")),
                    benchmark::RegisterBenchmark("BM_Quabrelis/premiere", demarrage, exe, QByteArray("premiere")),
                    benchmark::RegisterBenchmark("BM_Quabrelis/principale", demarrage, exe, QByteArray("principale"))})
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
