#include "support/serveurx.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

// The test support's own X cases: what a parent says when its child case fails.
class TestServeurX : public QObject
{
    Q_OBJECT
private slots:
    void echecDUnCas_data();
    void echecDUnCas();
    void casQuiEchoue();
    void casSansFin();
    void partsDUnCas();
    void casAPlusieursLignes_data();
    void casAPlusieursLignes();
};

void TestServeurX::echecDUnCas_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<int>("delai");
    QTest::addColumn<QByteArrayList>("attendus");
    QTest::newRow("un échec") << QStringLiteral("casQuiEchoue") << 240000
                              << QByteArrayList{"FAIL!  : TestServeurX::casQuiEchoue() Compared values are not the same",
                                                "   Actual   (note)", ": \"7,25\"", ": \"10,00\"",
                                                "tst_serveurx.cpp(", "Totals: 2 passed, 1 failed"};
    // Killed by its parent: the noise only, then what the parent adds.
    QTest::newRow("hors délai") << QStringLiteral("casSansFin") << 3000
                                << QByteArrayList{"(the case did not end in time)"};
}

// A child case that fails after a long start-up text, as the browser engine writes: its parent's
// message keeps the failed check and its place, with the last lines, within the kilobyte that a
// failure message keeps; the whole output goes to the standard error.
void TestServeurX::echecDUnCas()
{
    QFETCH(QString, cas);
    QFETCH(int, delai);
    QFETCH(QByteArrayList, attendus);
    if (!ServeurX::disponible(false))
        QSKIP(ServeurX::absent());
    ServeurX x;
    QVERIFY2(x.demarre(QSize(640, 480), false), x.erreur());
    QVERIFY(!x.lanceCas(cas, delai));
    const QByteArray resume = x.sortie();
    QVERIFY2(resume.size() <= ServeurX::TailleResume, resume.constData());
    for (const QByteArray &attendu : attendus)
        QVERIFY2(resume.contains(attendu), resume.constData());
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
