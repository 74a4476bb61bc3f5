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
    QTest::addColumn<QByteArrayList>("attendus");
    QTest::newRow("un échec") << QStringLiteral("casQuiEchoue") << ServeurX::LimiteLigne
                              << QByteArrayList{"FAIL!  : TestServeurX::casQuiEchoue() Compared values are not the same",
                                                "   Actual   (note)", ": \"7,25\"", ": \"10,00\"",
                                                "tst_serveurx.cpp(", "Totals: 2 passed, 1 failed"};
    // A wait that fails is told at its own time, within the row's limit.
    // The limit lies between the wait and three times it, with room for a loaded machine's start.
    QTest::newRow("attente échouée") << QStringLiteral("casQuiAttend") << 40000
                                     << QByteArrayList{"FAIL!  : TestServeurX::casQuiAttend() Compared values are not the same",
                                                       ": \"7,25\"", "tst_serveurx.cpp("};
    // Ended by its own limit on a row, which its parent's wait covers: the parent still tells it.
    QTest::newRow("ligne sans fin") << QStringLiteral("casSansFin") << 3000
                                    << QByteArrayList{"QFATAL : TestServeurX::casSansFin() Test function timed out",
                                                      "FAIL!  : TestServeurX::casSansFin()"};
}

// A child case that fails after a long start-up text, as the browser engine writes: its parent's
// message keeps the failed check and its place, with the last lines, within the kilobyte that a
// failure message keeps; the whole output goes to the standard error.
void TestServeurX::echecDUnCas()
{
    QFETCH(QString, cas);
    QFETCH(int, limiteLigne);
    QFETCH(QByteArrayList, attendus);
    if (!ServeurX::disponible(false))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(640, 480), false), x.erreur());
    QElapsedTimer duree;
    duree.start();
    QVERIFY(!x.lanceCas(cas, limiteLigne));
    // Within the parent's wait, which would add its own word.
    QVERIFY(duree.elapsed() < ServeurX::delaiPour(1, limiteLigne));
    const QByteArray resume = x.sortie();
    QVERIFY2(resume.size() <= ServeurX::TailleResume, resume.constData());
    for (const QByteArray &attendu : attendus)
        QVERIFY2(resume.contains(attendu), resume.constData());
    QVERIFY2(!resume.contains("(the case did not end in time)"), resume.constData());
    if (cas == QLatin1String("casQuiEchoue"))
        QVERIFY(x.sortieComplete().contains("bruit de démarrage 199"));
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

// tests/tranche.sh over a program that lists its rows as given, then says what it was asked to run.
void TestServeurX::tranches_data()
{
    QTest::addColumn<QString>("liste");   // its -datatags output, or "echec"
    QTest::addColumn<int>("tranche");
    QTest::addColumn<int>("tranches");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("attendu"); // in what it prints
    const QString liste = QStringLiteral("T initTestCase\nT f a\nT f b\nT g\nT pSousX openbox\nT pSousX nu\nT cleanupTestCase\n");
    QTest::newRow("sa part") << liste << 2 << 2 << 0 << QStringLiteral("ARGS: f:b pSousX:nu");
    QTest::newRow("une tranche vide") << QStringLiteral("T pSousX a\n") << 2 << 2 << 0 << QStringLiteral("nothing in slice 2 of 2");
    QTest::newRow("liste vide") << QString() << 1 << 2 << 1 << QStringLiteral("listed nothing");
    QTest::newRow("liste sans fonction") << QStringLiteral("T initTestCase\n") << 1 << 2 << 1 << QStringLiteral("listed no function");
    QTest::newRow("liste en échec") << QStringLiteral("echec") << 1 << 2 << 1 << QStringLiteral("-datatags failed");
    // Two parents of X cases in one entry would need twice its time limit.
    QTest::newRow("deux parents X") << liste << 1 << 1 << 1 << QStringLiteral("at least 2 slices");
}

void TestServeurX::tranches()
{
    QFETCH(QString, liste);
    QFETCH(int, tranche);
    QFETCH(int, tranches);
    QFETCH(int, statut);
    QFETCH(QString, attendu);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString programme = dossier.filePath(QStringLiteral("programme"));
    QFile f(programme);
    QVERIFY(f.open(QIODevice::WriteOnly));
    const QString listage = liste == QLatin1String("echec") ? QStringLiteral("exit 3")
                                                             : QStringLiteral("printf '%1'; exit 0").arg(liste);
    f.write(QStringLiteral("#!/bin/sh\nif [ \"$1\" = -datatags ]; then %1; fi\necho \"ARGS: $*\"\n").arg(listage).toUtf8());
    f.close();
    QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    QProcess sh;
    sh.setProcessChannelMode(QProcess::MergedChannels);
    sh.start(QStringLiteral("sh"), {QStringLiteral(QUABRELIS_TRANCHE), programme, QString::number(tranche), QString::number(tranches)});
    QVERIFY(sh.waitForFinished(ServeurX::Attente));
    const QString sortie = QString::fromUtf8(sh.readAll());
    QVERIFY2(sortie.contains(attendu), qPrintable(sortie));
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
    // As Qt Test's own limit ends it.
    QTest::newRow("SIGABRT") << SIGABRT;
}

// A parent of an X case ended by a signal, a kill or Qt Test's limit: its server, its window manager,
// its case, the web page window's program that the case started and that program's browser engine
// all end with it.
void TestServeurX::finAvecLeParent()
{
    QFETCH(int, signal);
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    QProcess parent;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QUABRELIS_ESSAI_GROUPE"), QStringLiteral("1"));
    parent.setProcessEnvironment(environnement);
    parent.setProcessChannelMode(QProcess::MergedChannels);
    // A session of its own, which all it starts joins.
    parent.setChildProcessModifier([] { ::setsid(); });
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
    QCOMPARE(::kill(chef, signal), 0);
    QVERIFY(parent.waitForFinished(ServeurX::Attente));
    const auto restants = [&groupe] {
        QList<Processus> vivants;
        const QList<Processus> tous = processus();
        for (const Processus &p : groupe)
            if (tous.contains(p))
                vivants << p;
        return vivants;
    };
    QVERIFY2(QTest::qWaitFor([&] { return restants().isEmpty(); }, ServeurX::Attente), "left running:\n" + noms(restants()));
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
