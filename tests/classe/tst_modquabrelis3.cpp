/*
 * Tests the module-wide state of modQuabrelis3: the school year worked out from a date that can be
 * fixed, the classes folder built from the program folder and that year, and the reset of class
 * data. The tests share global state, so each one fixes the date with FixeDateDuJour and then
 * calls CalculeAnneeScolaire before it reads AnneeScolaire, SuffixeAnneeScolaire or
 * DossierClasses. Each test ends by passing an empty QDate so its date does not carry into the
 * next test.
 */
#include "classe/modquabrelis3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace modQuabrelis3;

class TestModQuabrelis3 : public QObject
{
    Q_OBJECT
private slots:
    void anneeScolaire_data();
    void anneeScolaire();
    void dossierClasses();
    void dossierClassesDejaLa();
    void reinitialisation();
};

void TestModQuabrelis3::anneeScolaire_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("annee");
    QTest::addColumn<QString>("suffixe");
    // The year turns on 1 August: 31 July 2027 still belongs to 2026/2027, while 1 August 2027
    // opens 2027/2028. Both strings start with a space.
    QTest::newRow("31 juillet") << QDate(2027, 7, 31) << " 2026/2027" << " 2026-2027";
    QTest::newRow("1er août") << QDate(2027, 8, 1) << " 2027/2028" << " 2027-2028";
    QTest::newRow("15 janvier") << QDate(2027, 1, 15) << " 2026/2027" << " 2026-2027";
    QTest::newRow("31 décembre") << QDate(2026, 12, 31) << " 2026/2027" << " 2026-2027";
}

void TestModQuabrelis3::anneeScolaire()
{
    QFETCH(QDate, date);
    QFETCH(QString, annee);
    QFETCH(QString, suffixe);
    // The fixed date must be set before CalculeAnneeScolaire, which reads it to fill both globals.
    FixeDateDuJour(date);
    CalculeAnneeScolaire();
    QCOMPARE(AnneeScolaire, annee);
    QCOMPARE(SuffixeAnneeScolaire, suffixe);
    FixeDateDuJour(QDate());
}

void TestModQuabrelis3::dossierClasses()
{
    QTemporaryDir programme;
    FixeDossierProgramme(programme.path());
    FixeDateDuJour(QDate(2027, 7, 31));
    CalculeAnneeScolaire();
    // The folder name is "Mes classes" followed by the dash suffix, whose leading space gives "Mes
    // classes 2026-2027".
    QCOMPARE(DossierClasses(), programme.path() + "/Mes classes 2026-2027");
    QVERIFY(CreeDossierClasses());
    QVERIFY(QDir(programme.path() + "/Mes classes 2026-2027").exists());
    FixeDateDuJour(QDate());
}

void TestModQuabrelis3::dossierClassesDejaLa()
{
    // A file of that name is left as it is.
    QTemporaryDir programme;
    FixeDossierProgramme(programme.path());
    FixeDateDuJour(QDate(2026, 9, 1));
    CalculeAnneeScolaire();
    // A regular file is put at the exact path of the folder. CreeDossierClasses must still report
    // success, and the size check shows that the file was neither replaced nor emptied.
    QFile f(DossierClasses());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QVERIFY(CreeDossierClasses());
    QCOMPARE(QFile(DossierClasses()).size(), 1);
    FixeDateDuJour(QDate());
}

void TestModQuabrelis3::reinitialisation()
{
    NoteMaximaleDevoir[3] = 15.0f;
    PartiesVerrouillees[44] = 1;
    OptionsApparence(1, 2) = 6;
    FeuilleModifiee = true;
    // The reset zeroes the arrays and the two-index option table and clears the modified flag, as
    // the four checks that follow expect.
    ReinitialiseClasse();
    QCOMPARE(NoteMaximaleDevoir[3], 0.0f);
    QCOMPARE(PartiesVerrouillees[44], qint16(0));
    QCOMPARE(OptionsApparence(1, 2), qint16(0));
    QVERIFY(!FeuilleModifiee);
    // This is called after the reset, so only what it sets is non-zero. It fills entries 37 to 40
    // with 20, and entry 36 keeps the 0 left by the reset.
    FixeMaximaSeriesMoyennes();
    for (int i = 37; i <= 40; ++i)
        QCOMPARE(NoteMaximaleDevoir[size_t(i)], 20.0f);
    QCOMPARE(NoteMaximaleDevoir[36], 0.0f);
}

QTEST_GUILESS_MAIN(TestModQuabrelis3)
#include "tst_modquabrelis3.moc"
