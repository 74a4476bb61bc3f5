#include "support/serveurx.h"
#include "platform/ui/programmemodal.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/types.h>

// The test support's own X cases: what a parent says when its child case fails.
class TestServeurX : public QObject
{
    Q_OBJECT
private slots:
    void echecDUnCas_data();
    void echecDUnCas();
    void casQuiEchoue();
    void casQuiAttend();
    void casSansFin();
    void lignesLentes();
    void casLent_data();
    void casLent();
    void casArrete_data();
    void casArrete();
    void listeVide();
    void tranches_data();
    void tranches();
    void finAvecLeParent_data();
    void finAvecLeParent();
    void parentDuGroupe();
    void casQuiLance();
    void partsDUnCas();
    void casAPlusieursLignes_data();
    void casAPlusieursLignes();
};

void TestServeurX::echecDUnCas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("limiteLigne");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QByteArrayList>("attendus");  // in its parent's message
    QTest::addColumn<QByteArrayList>("complets");  // in all it printed
    QTest::newRow("un échec") << QStringLiteral("casQuiEchoue") << ServeurX::LimiteLigne << 1
                              << QByteArrayList{"FAIL!  : TestServeurX::casQuiEchoue() Compared values are not the same",
                                                "   Actual   (note)", ": \"7,25\"", ": \"10,00\"",
                                                "tst_serveurx.cpp(", "Totals: 2 passed, 1 failed"}
                              << QByteArrayList{"bruit de démarrage 199"};
    // A wait that fails is told at its own time, within the row's limit.
    // The limit lies between the wait and three times it, with room for a loaded machine's start.
    QTest::newRow("attente échouée") << QStringLiteral("casQuiAttend") << 40000 << 1
                                     << QByteArrayList{"FAIL!  : TestServeurX::casQuiAttend() Compared values are not the same",
                                                       ": \"7,25\"", "tst_serveurx.cpp("}
                                     << QByteArrayList{};
    // Ended by its own limit on a row, which its parent's wait covers: the parent still tells it.
    QTest::newRow("ligne sans fin") << QStringLiteral("casSansFin") << 3000 << 1
                                    << QByteArrayList{"QFATAL : TestServeurX::casSansFin() Test function timed out",
                                                      "FAIL!  : TestServeurX::casSansFin()"}
                                    << QByteArrayList{};
    // A row that never ends among others: it alone is ended, by its own limit, and told; the rows
    // after it still run, each in its own time.
    QTest::newRow("une ligne sans fin parmi d'autres")
        << QStringLiteral("casArrete") << 3000 << 3
        << QByteArrayList{"QFATAL : TestServeurX::casArrete(sans fin) Test function timed out",
                          "FAIL!  : TestServeurX::casArrete(sans fin)"}
        << QByteArrayList{"PASS   : TestServeurX::casArrete(avant)", "PASS   : TestServeurX::casArrete(après)"};
}

// A child case that fails after a long start-up text, as the browser engine writes: its parent's
// message keeps the failed check and its place, with the last lines, within the kilobyte that a
// failure message keeps; the whole output goes to the standard error.
void TestServeurX::echecDUnCas()
{
    QFETCH(QString, cas);
    QFETCH(int, limiteLigne);
    QFETCH(int, lignes);
    QFETCH(QByteArrayList, attendus);
    QFETCH(QByteArrayList, complets);
    if (!ServeurX::disponible(false))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(640, 480), false), x.erreur());
    QElapsedTimer duree;
    duree.start();
    QVERIFY(!x.lanceCas(cas, limiteLigne));
    // Within the parent's wait, which would add its own word, and so far within ctest's limit.
    const qint64 ecoule = duree.elapsed();
    qInfo("the case failed in %lld ms, its parent's wait being %d ms", ecoule, ServeurX::delaiPour(lignes, limiteLigne));
    QVERIFY(ecoule < ServeurX::delaiPour(lignes, limiteLigne));
    const QByteArray resume = x.sortie();
    QVERIFY2(resume.size() <= ServeurX::TailleResume, resume.constData());
    for (const QByteArray &attendu : attendus)
        QVERIFY2(resume.contains(attendu), resume.constData());
    QVERIFY2(!resume.contains("did not end in time"), resume.constData());
    for (const QByteArray &attendu : complets)
        QVERIFY2(x.sortieComplete().contains(attendu), x.sortieComplete().constData());
}

namespace {
void bruit()
{
    for (int i = 0; i < 200; ++i)
        std::fprintf(stderr, "[%d:%d:ERROR:gpu_init.cc(537)] bruit de démarrage %d\n", 1234, i, i);
    std::fflush(stderr);
}
} // namespace

// Fails on purpose, but only as its parent's child.
void TestServeurX::casQuiEchoue()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    bruit();
    const QString note = QStringLiteral("7,25");
    const QString attendue = QStringLiteral("10,00");
    QCOMPARE(note, attendue);
}

// Fails a wait on purpose, but only as its parent's child.
void TestServeurX::casQuiAttend()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    const QString note = QStringLiteral("7,25");
    QTRY_COMPARE_WITH_TIMEOUT(note, QStringLiteral("10,00"), 20000);
}

// Never ends, but as its parent's child, which ends it.
void TestServeurX::casSansFin()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    bruit();
    QTRY_VERIFY_WITH_TIMEOUT(false, 24 * 3600 * 1000);
}

namespace {
// A row limit that holds on a loaded machine for a row that waits 0.6 of it: casLent's three rows
// take nearly twice the limit together, and each of them stays far within it.
constexpr int LigneLente = 15000;
} // namespace

// Each row of a case has its own limit: three rows that each take 0.6 of it pass, one after the
// other, though together they take longer than one limit.
void TestServeurX::lignesLentes()
{
    if (!ServeurX::disponible(false))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(640, 480), false), x.erreur());
    QElapsedTimer duree;
    duree.start();
    QVERIFY2(x.lanceCas(QStringLiteral("casLent"), LigneLente), x.sortie());
    for (const char *ligne : {"a", "b", "c"})
        QVERIFY2(x.sortieComplete().contains(QByteArray("PASS   : TestServeurX::casLent(") + ligne + ')'), x.sortieComplete().constData());
    qInfo("three rows of %d ms each, with a limit of %d ms on each, in %lld ms", LigneLente * 6 / 10, LigneLente, duree.elapsed());
}

void TestServeurX::casLent_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("a") << 1;
    QTest::newRow("b") << 2;
    QTest::newRow("c") << 3;
}

// Takes 0.6 of its row limit, as its parent's child: by the clock, not a sleep, however slow the machine.
void TestServeurX::casLent()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QElapsedTimer duree;
    duree.start();
    QVERIFY(QTest::qWaitFor([&duree] { return duree.elapsed() > LigneLente * 6 / 10; }, 2 * LigneLente));
}

void TestServeurX::casArrete_data()
{
    QTest::addColumn<bool>("sansFin");
    QTest::newRow("avant") << false;
    QTest::newRow("sans fin") << true;
    QTest::newRow("après") << false;
}

// Its middle row never ends, as its parent's child; the others pass.
void TestServeurX::casArrete()
{
    QFETCH(bool, sansFin);
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    if (sansFin)
        QTRY_VERIFY_WITH_TIMEOUT(false, 24 * 3600 * 1000);
}

// Shares of a case's rows: together, each row once, a tag with blanks, commas and a colon whole; a
// case without rows whole.
void TestServeurX::partsDUnCas()
{
    QStringList toutes;
    for (int k = 0; k < 3; ++k)
        toutes += ServeurX::lignesDuCas(QStringLiteral("casAPlusieursLignes"), k, 3);
    QCOMPARE(ServeurX::lignesDuCas(QStringLiteral("casAPlusieursLignes"), 0, 3).size(), 2);
    toutes.sort();
    QCOMPARE(toutes, QStringList({QStringLiteral("casAPlusieursLignes:a"), QStringLiteral("casAPlusieursLignes:b"),
                                  QStringLiteral("casAPlusieursLignes:c"), QStringLiteral("casAPlusieursLignes:d, e : f"),
                                  QStringLiteral("casAPlusieursLignes:g")}));
    QCOMPARE(ServeurX::lignesDuCas(QStringLiteral("casSansFin"), 0, 1), QStringList(QStringLiteral("casSansFin")));
    QCOMPARE(ServeurX::lignesDuCas(QStringLiteral("casSansFin"), 1, 2), QStringList());
}

// A case that lists no row fails, with what its parent says, rather than passing unrun.
void TestServeurX::listeVide()
{
    if (!ServeurX::disponible(false))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(640, 480), false), x.erreur());
    QVERIFY(!x.lanceCas(QStringLiteral("casInconnu")));
    QVERIFY2(QByteArray(x.sortie()).contains("no row of the case casInconnu"), x.sortie());
    // Nor does a listing of nothing give a share with rows.
    QCOMPARE(ServeurX::lignesDuCas(QStringLiteral("casInconnu"), 0, 1), QStringList());

    // A case whose rows would outlast this program's own limit is not started: that limit would end
    // this program before the case said what failed.
    const QByteArray limite = qgetenv("QTEST_FUNCTION_TIMEOUT");
    const auto remet = qScopeGuard([&limite] { qputenv("QTEST_FUNCTION_TIMEOUT", limite); });
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ServeurX::delaiPour(2) + ServeurX::Preparation - 1));
    QVERIFY(!x.lanceCas(QStringList{QStringLiteral("casAPlusieursLignes:a"), QStringLiteral("casAPlusieursLignes:b")}));
    QVERIFY2(QByteArray(x.sortie()).contains("more than this program's own limit"), x.sortie());
    QVERIFY2(x.lanceCas(QStringLiteral("casAPlusieursLignes:a")), x.sortie());
}

// tests/tranche.sh over a program that lists its rows as given, then says what it was asked to run,
// each argument in brackets, and fails when one of them is "echoue".
void TestServeurX::tranches_data()
{
    QTest::addColumn<QString>("liste");          // its -datatags output, or "echec"
    QTest::addColumn<QStringList>("arguments");  // to tranche.sh after the program
    QTest::addColumn<int>("statut");
    QTest::addColumn<QStringList>("attendus");   // in what it prints, in this order
    const QString liste = QStringLiteral("T initTestCase\nT f a\nT f b\nT g\nT pSousX openbox\nT pSousX sans rien\nT cleanupTestCase\n");
    // The X parent's row first, in a process of its own; then one process for each other function.
    QTest::newRow("sa part") << liste << QStringList{QStringLiteral("2"), QStringLiteral("2")} << 0
                             << QStringList{QStringLiteral("ARGS: [pSousX:sans rien]\n"), QStringLiteral("ARGS: [f:b]\n")};
    QTest::newRow("une tranche seule")
        << QStringLiteral("T f a\nT f b, c\nT g\nT h x\nT pSousX a\n") << QStringList{QStringLiteral("1"), QStringLiteral("1")} << 0
        << QStringList{QStringLiteral("ARGS: [pSousX:a]\n"), QStringLiteral("ARGS: [f:a][f:b, c]\n"), QStringLiteral("ARGS: [g]\n"),
                       QStringLiteral("ARGS: [h:x]\n")};
    // A process that fails fails the slice, which says which; the others still run.
    QTest::newRow("un échec") << QStringLiteral("T f a\nT echoue\nT h x\n") << QStringList{QStringLiteral("1"), QStringLiteral("1")} << 1
                              << QStringList{QStringLiteral("ARGS: [f:a]\n"), QStringLiteral("ARGS: [echoue]\n"), QStringLiteral("ARGS: [h:x]\n"),
                                             QStringLiteral("failed in:\n  echoue (status 3)")};
    QTest::newRow("une tranche vide") << QStringLiteral("T pSousX a\n") << QStringList{QStringLiteral("2"), QStringLiteral("2")} << 0
                                      << QStringList{QStringLiteral("nothing in slice 2 of 2")};
    QTest::newRow("liste vide") << QString() << QStringList{QStringLiteral("1"), QStringLiteral("2")} << 1
                                << QStringList{QStringLiteral("listed nothing")};
    QTest::newRow("liste sans fonction") << QStringLiteral("T initTestCase\n") << QStringList{QStringLiteral("1"), QStringLiteral("2")} << 1
                                         << QStringList{QStringLiteral("listed no function")};
    QTest::newRow("liste en échec") << QStringLiteral("echec") << QStringList{QStringLiteral("1"), QStringLiteral("2")} << 1
                                    << QStringList{QStringLiteral("-datatags failed")};
    // Two parents of X cases in one entry would need twice its time limit.
    QTest::newRow("deux parents X") << liste << QStringList{QStringLiteral("1"), QStringLiteral("1")} << 1
                                    << QStringList{QStringLiteral("at least 2 slices")};
    // A slice outside 1..N, N below 1, or what is not a number: refused, nothing run.
    const QList<QStringList> refusees{{QStringLiteral("0"), QStringLiteral("2")},  {QStringLiteral("3"), QStringLiteral("2")},
                                      {QStringLiteral("1"), QStringLiteral("0")},  {QStringLiteral("0"), QStringLiteral("0")},
                                      {QStringLiteral("-1"), QStringLiteral("2")}, {QStringLiteral("1"), QStringLiteral("-2")},
                                      {QStringLiteral("a"), QStringLiteral("2")},  {QStringLiteral("1"), QStringLiteral("2x")},
                                      {QStringLiteral(""), QStringLiteral("2")},   {QStringLiteral("01"), QStringLiteral("2")},
                                      {QStringLiteral("1"), QStringLiteral("99999999999999999999")},
                                      {QStringLiteral("1")},                        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
    for (const QStringList &arguments : refusees)
        QTest::addRow("refusée: %s", qPrintable(u'"' + arguments.join(QStringLiteral("\" \"")) + u'"'))
            << liste << arguments << 2 << QStringList{QStringLiteral("no slice")};
}

void TestServeurX::tranches()
{
    QFETCH(QString, liste);
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    QFETCH(QStringList, attendus);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString programme = dossier.filePath(QStringLiteral("programme"));
    QFile f(programme);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QString listage = liste == QLatin1String("echec") ? QStringLiteral("exit 3")
                                                             : QStringLiteral("printf '%1'; exit 0").arg(liste);
    f.write(QStringLiteral("#!/bin/sh\nif [ \"$1\" = -datatags ]; then %1; fi\nprintf 'ARGS: '\nfor a; do printf '[%s]' \"$a\"; done\n"
                           "echo\nfor a; do [ \"$a\" = echoue ] && exit 3; done\nexit 0\n")
                .arg(listage)
                .toUtf8());
    f.close();
    QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    QProcess sh;
    sh.setProcessChannelMode(QProcess::MergedChannels);
    sh.start(QStringLiteral("sh"), QStringList{QStringLiteral(QUABRELIS_TRANCHE), programme} + arguments);
    QVERIFY(sh.waitForFinished(ServeurX::Attente));
    const QString sortie = QString::fromUtf8(sh.readAll());
    qsizetype depuis = 0;
    for (const QString &attendu : attendus) {
        const qsizetype ou = sortie.indexOf(attendu, depuis);
        QVERIFY2(ou >= 0, qPrintable(attendu + QStringLiteral(" not in order in:\n") + sortie));
        depuis = ou + attendu.size();
    }
    // Nothing run that was not asked for: each run is said.
    QCOMPARE(sortie.count(QStringLiteral("ARGS: ")), qsizetype(std::count_if(attendus.cbegin(), attendus.cend(), [](const QString &a) {
                 return a.startsWith(QLatin1String("ARGS: "));
             })));
    QCOMPARE(sh.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sh.exitCode(), statut);
}

namespace {

// What /proc says of a process: its session, its command, when it started (a pid is used again).
struct Processus {
    pid_t pid = 0;
    QByteArray nom;
    QByteArray debut;
    pid_t session = 0;
    pid_t parent = 0;
    friend bool operator==(const Processus &a, const Processus &b) { return a.pid == b.pid && a.debut == b.debut; }
};

QList<Processus> processus()
{
    QList<Processus> tous;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray ligne = stat.readAll();
        // pid (comm) state ppid pgrp session ... starttime (the 22nd)
        const qsizetype fin = ligne.lastIndexOf(')');
        if (fin < 0)
            continue;
        const QList<QByteArray> champs = ligne.mid(fin + 2).split(' ');
        if (champs.size() < 20)
            continue;
        Processus p;
        p.pid = pid.toInt();
        p.nom = ligne.mid(ligne.indexOf('(') + 1, fin - ligne.indexOf('(') - 1);
        p.parent = champs[1].toInt();
        p.session = champs[3].toInt();
        p.debut = champs[19];
        tous << p;
    }
    return tous;
}

// The processes of a session, and any descendant of its leader that left it.
QList<Processus> duGroupe(pid_t chef)
{
    const QList<Processus> tous = processus();
    QList<Processus> groupe;
    QList<pid_t> parents{chef};
    for (bool nouveau = true; nouveau;) {
        nouveau = false;
        for (const Processus &p : tous)
            if ((p.session == chef || parents.contains(p.parent)) && !groupe.contains(p)) {
                groupe << p;
                parents << p.pid;
                nouveau = true;
            }
    }
    return groupe;
}

QByteArray noms(const QList<Processus> &liste)
{
    QByteArray n;
    for (const Processus &p : liste)
        n += QByteArray::number(p.pid) + ' ' + p.nom + '\n';
    return n;
}

} // namespace

void TestServeurX::finAvecLeParent_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGKILL") << SIGKILL;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
    // As Qt Test's own limit ends it.
    QTest::newRow("SIGABRT") << SIGABRT;
}

namespace {
// How long a parent stopped by a signal may take to end, and all it started with it: a second or two
// on a quiet machine, and far less than the debugger's stack trace, which took 25 to 80 s on a loaded
// one while the server, the case and the browser engine ran on.
constexpr int FinRapide = 12000;
} // namespace

// A parent of an X case ended by a signal, a kill or Qt Test's limit ends at once, and its server, its
// window manager, its case, the web page window's program that the case started and that program's
// browser engine all end with it.
void TestServeurX::finAvecLeParent()
{
    QFETCH(int, signal);
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    QProcess parent;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QUABRELIS_ESSAI_GROUPE"), QStringLiteral("1"));
    // As ctest starts a parent: what this program set for itself is the parent's own to set.
    environnement.remove(QStringLiteral("QTEST_FUNCTION_TIMEOUT"));
    environnement.remove(QStringLiteral("QTEST_DISABLE_STACK_DUMP"));
    parent.setProcessEnvironment(environnement);
    parent.setProcessChannelMode(QProcess::MergedChannels);
    // A session of its own, which all it starts joins; the signal as the system leaves it, whatever
    // this program was started with (a shell's background job ignores SIGINT).
    parent.setChildProcessModifier([signal] {
        ::setsid();
        ::signal(signal, SIG_DFL);
    });
    parent.start(QCoreApplication::applicationFilePath(), {QStringLiteral("parentDuGroupe")});
    QVERIFY(parent.waitForStarted(ServeurX::Attente));
    const pid_t chef = pid_t(parent.processId());
    QList<Processus> groupe;
    const auto menage = qScopeGuard([&] {
        ::kill(-chef, SIGKILL);
        for (const Processus &p : duGroupe(chef) + groupe)
            ::kill(p.pid, SIGKILL);
        parent.waitForFinished();
    });
    // Everything up: the browser engine's processes are the last to come. Xvfb, openbox, the case,
    // quabrelis-web and its engine.
    const auto moteur = [&] {
        groupe = duGroupe(chef);
        return groupe.size() >= 6
               && std::any_of(groupe.cbegin(), groupe.cend(), [](const Processus &p) { return p.nom.startsWith("QtWebEngineProc"); });
    };
    QVERIFY2(QTest::qWaitFor(moteur, 180000), noms(groupe) + parent.readAll());
    groupe = duGroupe(chef);
    QElapsedTimer fin;
    QCOMPARE(::kill(chef, signal), 0);
    fin.start();
    QVERIFY(parent.waitForFinished(ServeurX::Attente));
    const qint64 finDuParent = fin.elapsed();
    const auto restants = [&groupe] {
        QList<Processus> vivants;
        const QList<Processus> tous = processus();
        for (const Processus &p : groupe)
            if (tous.contains(p))
                vivants << p;
        return vivants;
    };
    QVERIFY2(QTest::qWaitFor([&] { return restants().isEmpty(); }, ServeurX::Attente), "left running:\n" + noms(restants()));
    const qint64 finDeTous = fin.elapsed();
    qInfo("%s: the parent ended in %lld ms, all it had started (%lld processes) in %lld ms", QTest::currentDataTag(),
          finDuParent, qint64(groupe.size()), finDeTous);
    const QByteArray sortie = parent.readAll();
    QVERIFY2(!sortie.contains("=== Stack trace ==="), sortie.constData());
    QVERIFY2(finDuParent < FinRapide, sortie.constData());
    QVERIFY2(finDeTous < FinRapide, sortie.constData());
}

// The parent that finAvecLeParent ends: a case of the web page window's program on an X server.
void TestServeurX::parentDuGroupe()
{
    if (qEnvironmentVariable("QUABRELIS_ESSAI_GROUPE") != QLatin1String("1") || ServeurX::dansLeCas())
        QSKIP("run by finAvecLeParent");
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 768), true), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("casQuiLance")), x.sortie());
}

// Opens the web page window and waits for it to close, which nobody does.
void TestServeurX::casQuiLance()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QCOMPARE(ProgrammeModal::execute(QStringLiteral(QUABRELIS_WEB_EXE), {}, 180000), ProgrammeModal::Issue::Termine);
}

void TestServeurX::casAPlusieursLignes_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("a") << 1;
    QTest::newRow("b") << 2;
    QTest::newRow("d, e : f") << 3;
    QTest::newRow("c") << 4;
    QTest::newRow("g") << 5;
}

void TestServeurX::casAPlusieursLignes()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
}

QTEST_MAIN(TestServeurX)
#include "tst_serveurx.moc"
