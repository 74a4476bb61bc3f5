/*
 * Checks the pure functions behind mark conversion: when the convert button may be enabled, the
 * table of converted marks, the 1000 limit with its message box, and which characters a box
 * accepts. The scripted dialog recorder m_boites is installed before each test and removed after
 * it, so every message box the code opens is recorded instead of shown. S is the scale the marks
 * were given on and T is the scale to convert to, both written with a decimal comma.
 */
#include "platform/dialoguesscriptes.h"
#include "sheettools/conversionnotes.h"

#include <QTest>

using namespace ConversionNotes;

class TestConversionNotes : public QObject
{
    Q_OBJECT
private slots:
    // Installing before clearing means each test starts with a recorder that holds no calls from
    // the previous test.
    void init() { Plateforme::installeDialogues(&m_boites); m_boites.efface(); }
    // Passing nullptr uninstalls the recorder, so no later test is left with a pointer to this
    // object's member.
    void cleanup() { Plateforme::installeDialogues(nullptr); }
    void bouton_data();
    void bouton();
    void table_data();
    void table();
    void limites_data();
    void limites();
    void caracteres();

private:
    DialoguesScriptes m_boites;
};

void TestConversionNotes::bouton_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("t");
    QTest::addColumn<bool>("actif");
    QTest::newRow("20 vers 10") << "20" << "10" << true;
    // An S below 1 disables conversion, whether it is written "0,5" or starts with the comma.
    QTest::newRow("S sous 1") << "0,5" << "10" << false;
    QTest::newRow("S commençant par la virgule") << ",5" << "10" << false;
    QTest::newRow("S = 1") << "1" << "10" << true;
    QTest::newRow("T vide") << "20" << "" << false;
    QTest::newRow("S vide") << "" << "10" << false;
    // A target of 0 is still accepted and gives a table of zeros.
    QTest::newRow("T = 0") << "20" << "0" << true;
    QTest::newRow("virgule seule") << "20" << "," << false;
}

void TestConversionNotes::bouton()
{
    QFETCH(QString, s);
    QFETCH(QString, t);
    QFETCH(bool, actif);
    // The button state and the presence of a result must agree for every row.
    QCOMPARE(convertirActif(s, t), actif);
    QCOMPARE(convertit(s, t).has_value(), actif);
}

void TestConversionNotes::table_data()
{
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("t");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QStringList>("colonnes"); // "mark=converted" checked at their place
    // The marks step by 0,25 up to S: 20 / 0,25 gives 80 marks. 0,25 × 10 / 20 is 0,125, shown as
    // "0,12". Trailing zeros are dropped, as in "0,5" and "10".
    QTest::newRow("20 vers 10") << "20" << "10" << 80
                                << QStringList{"0,25=0,12", "0,5=0,25", "0,75=0,38", "1=0,5", "1,25=0,62", "12,5=6,25", "20=10"};
    // 12,3 / 0,25 is 49,2, so there are 49 marks and the last one is 12,25. Then 12,25 × 20 / 12,3
    // is about 19,918, shown as "19,92".
    QTest::newRow("12,3") << "12,3" << "20" << 49 << QStringList{"12,25=19,92"};
    QTest::newRow("S = 1") << "1" << "20" << 4 << QStringList{"0,25=5", "1=20"};
    QTest::newRow("T = 0") << "20" << "0" << 80 << QStringList{"0,25=0", "20=0"};
    QTest::newRow("1000 vers 1000") << "1000" << "1000" << 4000 << QStringList{"0,25=0,25", "999,75=999,75", "1000=1000"};
    // 2,5 / 0,25 gives 10 marks. The first one converts to 0,25 × 20 / 2,5 = 2.
    QTest::newRow("S décimal") << "2,5" << "20" << 10 << QStringList{"0,25=2", "2,5=20"};
}

void TestConversionNotes::table()
{
    QFETCH(QString, s);
    QFETCH(QString, t);
    QFETCH(int, nombre);
    QFETCH(QStringList, colonnes);
    const auto r = convertit(s, t);
    QVERIFY(r);
    QCOMPARE(r->notes.size(), nombre);
    QCOMPARE(r->converties.size(), nombre);
    QCOMPARE(r->enteteNotes, QStringLiteral("Note obtenue"));
    QCOMPARE(r->enteteConverties, QStringLiteral("Note sur ") + t);
    for (const QString &c : colonnes) {
        const QString note = c.section(u'=', 0, 0), convertie = c.section(u'=', 1);
        // Each expected pair is found by the mark's text, then its converted value is read at the
        // same index.
        const qsizetype i = r->notes.indexOf(note);
        QVERIFY2(i >= 0, qPrintable(note));
        QCOMPARE(r->converties.at(i), convertie);
    }
    // The table ends at the last step of 0,25 that is not above S, which is not necessarily S
    // itself.
    QCOMPARE(r->notes.last(), colonnes.last().section(u'=', 0, 0));
}

void TestConversionNotes::limites_data()
{
    QTest::addColumn<int>("boite");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("titre");
    // Column boite 0 stands for the S box (Boite::Sur) and 1 for the T box (Boite::Vers). The two
    // boxes have different messages and titles.
    QTest::newRow("S 1001") << 0 << "1001" << "Vous avez taper un trop grand nombre" << "Quabrelis 1.4";
    QTest::newRow("T 1001") << 1 << "1001"
                            << "Vous avez choisi une note trop élevée. Cet outil ne fonctionne pas pour des nombres supérieur à 1000"
                            << "Quabrelis- Convertir une note";
    // The decimals count: 1000,9 would give 4 004 marks.
    QTest::newRow("S 1000,9") << 0 << "1000,9" << "Vous avez taper un trop grand nombre" << "Quabrelis 1.4";
    QTest::newRow("T 1000,01")
        << 1 << "1000,01"
        << "Vous avez choisi une note trop élevée. Cet outil ne fonctionne pas pour des nombres supérieur à 1000"
        << "Quabrelis- Convertir une note";
    // Zeros after the comma do not push 1000 over the limit.
    QTest::newRow("S 1000,00 admis") << 0 << "1000,00" << "" << "";
    QTest::newRow("T 1000 admis") << 1 << "1000" << "" << "";
    QTest::newRow("S 999,99 admis") << 0 << "999,99" << "" << "";
}

void TestConversionNotes::limites()
{
    QFETCH(int, boite);
    QFETCH(QString, texte);
    QFETCH(QString, message);
    QFETCH(QString, titre);
    // ControleLimite returns true exactly when the value is accepted, and an accepted value is
    // marked by an empty expected message.
    QCOMPARE(ControleLimite(boite ? Boite::Vers : Boite::Sur, texte), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(m_boites.appels().isEmpty());
        return;
    }
    QCOMPARE(m_boites.appels().size(), 1);
    QCOMPARE(m_boites.appels().at(0).texte, message);
    QCOMPARE(m_boites.appels().at(0).titre, titre);
    // The refusal is shown with a single OK button.
    QCOMPARE(m_boites.appels().at(0).boutons, int(Dialogues::OK));
    // Never converted past the limit, whichever way the conversion is asked for.
    QVERIFY(!convertit(boite ? QStringLiteral("20") : texte, boite ? texte : QStringLiteral("20")));
}

void TestConversionNotes::caracteres()
{
    // The period is admitted along with the comma and the digits.
    for (QChar c : QStringLiteral("0123456789,."))
        QVERIFY(caractereAdmis(c));
    for (QChar c : QStringLiteral("-+ aé/"))
        QVERIFY(!caractereAdmis(c));
}

QTEST_GUILESS_MAIN(TestConversionNotes)
#include "tst_conversionnotes.moc"
