#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program itself starts on the offscreen platform and ends cleanly when asked to.
class TestDemarrage : public QObject
{
    Q_OBJECT
private slots:
    void demarreEtQuitte();
};

void TestDemarrage::demarreEtQuitte()
{
    // Run a copy from a folder of its own: the classes folder is created beside the program.
    QTemporaryDir dossier;
    const QString exe = dossier.filePath("quabrelis");
    QVERIFY(QFile::copy(QStringLiteral(QUABRELIS_EXE), exe));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(exe, {});
    QVERIFY(p.waitForStarted());
    QTest::qWait(1500);
    QCOMPARE(p.state(), QProcess::Running);
    p.terminate();
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QStringList classes = QDir(dossier.path()).entryList({"Mes classes *"}, QDir::Dirs);
    QCOMPARE(classes.size(), 1);
    QVERIFY(QFileInfo(dossier.filePath(classes[0])).isDir());
}

QTEST_GUILESS_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
