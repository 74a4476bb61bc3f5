#include "../support/serveurx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The program itself starts on the offscreen platform, or on an X server, and ends cleanly when asked to.
class TestDemarrage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void demarreEtQuitte_data();
    void demarreEtQuitte();
    void signalAvantLaBoucle_data();
    void signalAvantLaBoucle();
    void sousNohup();
    void mesureDemarrage_data();
    void mesureDemarrage();
    void finNormaleSousX();
    void finNormaleX_data();
    void finNormaleX();

private:
    QTemporaryDir m_dossier;
    QString m_exe;
    void demarre(QProcess &p, const QByteArray &mesure = {});
    void demarreJusquALaFenetre(QProcess &p);
};

void TestDemarrage::initTestCase()
{
    // What the program does with a hang-up is tested here, whatever the suite was run under (nohup).
    ::signal(SIGHUP, SIG_DFL);
    // Run a copy from a folder of its own: the classes folder is created beside the program.
    m_exe = m_dossier.filePath("quabrelis");
    QVERIFY(QFile::copy(QStringLiteral(QUABRELIS_EXE), m_exe));
}

void TestDemarrage::demarre(QProcess &p, const QByteArray &mesure)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (!mesure.isEmpty())
        env.insert("QUABRELIS_MESURE_DEMARRAGE", QString::fromLatin1(mesure));
    p.setProcessEnvironment(env);
    p.start(m_exe, {});
}

// Started afresh, and waited for until its main window exists (it makes its classes folder).
void TestDemarrage::demarreJusquALaFenetre(QProcess &p)
{
    QDir(m_dossier.path()).removeRecursively();
    QDir().mkpath(m_dossier.path());
    QVERIFY(QFile::copy(QStringLiteral(QUABRELIS_EXE), m_exe));
    demarre(p);
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(m_dossier.path()).entryList({"Mes classes *"}, QDir::Dirs).isEmpty(), 60000);
}

void TestDemarrage::demarreEtQuitte_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// Once the main window exists (its classes folder is made), a signal ends the program cleanly.
void TestDemarrage::demarreEtQuitte()
{
    QFETCH(int, signal);
    QProcess p;
    demarreJusquALaFenetre(p);
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

void TestDemarrage::signalAvantLaBoucle_data()
{
    demarreEtQuitte_data();
}

// A signal sent before anything is set up is honoured once the program runs: it comes blocked
// from the launcher here, so it always lands before the event loop starts.
void TestDemarrage::signalAvantLaBoucle()
{
    QFETCH(int, signal);
    QProcess p;
    p.setChildProcessModifier([signal] {
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, signal);
        sigprocmask(SIG_BLOCK, &s, nullptr);
    });
    demarre(p);
    QVERIFY(p.waitForStarted());
    ::kill(pid_t(p.processId()), signal);
    QVERIFY2(p.waitForFinished(60000), "the program is still running");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

// Run under nohup, the program outlives its terminal: the hang-up stays ignored, the other signals
// are caught as always.
void TestDemarrage::sousNohup()
{
    QProcess p;
    p.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    demarreJusquALaFenetre(p);
    // The signals' dispositions as the system has them: masks in hex, bit n - 1 for signal n.
    QFile etat(QStringLiteral("/proc/%1/status").arg(p.processId()));
    QVERIFY(etat.open(QIODevice::ReadOnly));
    quint64 ignores = 0, interceptes = 0;
    for (const QByteArray &ligne : etat.readAll().split('\n')) {
        if (ligne.startsWith("SigIgn:"))
            ignores = ligne.mid(7).trimmed().toULongLong(nullptr, 16);
        else if (ligne.startsWith("SigCgt:"))
            interceptes = ligne.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    const auto bit = [](int signal) { return quint64(1) << (signal - 1); };
    QVERIFY(ignores & bit(SIGHUP));
    QVERIFY(!(interceptes & bit(SIGHUP)));
    QVERIFY(interceptes & bit(SIGTERM));
    QVERIFY(interceptes & bit(SIGINT));
    ::kill(pid_t(p.processId()), SIGHUP);
    ::kill(pid_t(p.processId()), SIGTERM);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

void TestDemarrage::mesureDemarrage_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::newRow("premiere fenetre") << QByteArray("premiere");
    QTest::newRow("fenetre principale") << QByteArray("principale");
}

// The start-up benchmark's hook: the program ends by itself once the window is shown.
void TestDemarrage::mesureDemarrage()
{
    QFETCH(QByteArray, mode);
    QProcess p;
    demarre(p, mode);
    QVERIFY(p.waitForStarted());
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QList<QByteArray> mots = p.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(mots.size(), 2);
    QCOMPARE(mots[0], mode);
    QVERIFY(mots[1].toLong() > 0);
}

// Started and ended as a teacher does on a real display, under openbox: finNormaleX on an X server
// of its own.
void TestDemarrage::finNormaleSousX()
{
    if (!ServeurX::disponible(true))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(1024, 768), true), x.erreur());
    QVERIFY2(x.lanceCas(QStringLiteral("finNormaleX")), x.sortie());
}

void TestDemarrage::finNormaleX_data()
{
    QTest::addColumn<QStringList>("touches"); // to the main window, X key names
    QTest::newRow("Fichier > Quitter") << QStringList{QStringLiteral("alt+f"), QStringLiteral("q")};
    QTest::newRow("fermeture par openbox") << QStringList{QStringLiteral("alt+F4")};
}

// The case itself, run by finNormaleSousX: once its main window shows, the program ends with status 0
// on the keys. Built with the sanitizers, that is with no leak reported at its end, counted as on a
// teacher's machine, without the suite's list of what it leaves out.
void TestDemarrage::finNormaleX()
{
    if (!ServeurX::dansLeCas())
        QSKIP(ServeurX::horsDuCas());
    QFETCH(QStringList, touches);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LSAN_OPTIONS"));
    env.remove(QStringLiteral("QUABRELIS_ESSAI_X"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(m_exe, {});
    QVERIFY(p.waitForStarted());
    const auto arret = qScopeGuard([&p] {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    });
    // The main window, once the splash has gone, given the keys.
    const QStringList fenetre{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("^Quabrelis$")};
    QTRY_VERIFY_WITH_TIMEOUT(EntreeX::xdotool(fenetre), ServeurX::Attente);
    QVERIFY(EntreeX::xdotool(fenetre + QStringList{QStringLiteral("windowactivate"), QStringLiteral("--sync")}));
    QCOMPARE(p.state(), QProcess::Running);
    QVERIFY(EntreeX::touches(touches));
    // It may have ended already.
    QVERIFY2(p.state() == QProcess::NotRunning || p.waitForFinished(ServeurX::Attente), "the program is still running");
    const QByteArray sortie = p.readAll();
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 0, sortie.right(ServeurX::TailleResume).constData());
}

QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
