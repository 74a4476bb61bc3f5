/*
 * Tests ValeurStockee and its byte form: a little-endian 16-bit tag followed by a payload that
 * depends on the tag. Stockage::ajouter appends to a byte array, Stockage::ecrire and
 * Stockage::lire work on a QIODevice, and LecteurValeurs reads from a byte array. A refused read
 * must leave both the target value and the read position untouched. The last cases check the
 * Cp1252 mapping that text payloads use.
 */
#include "common/cp1252.h"
#include "common/valeurstockee.h"

#include <QBuffer>
#include <QTest>

class TestValeurStockee : public QObject
{
    Q_OBJECT
private slots:
    void octets_data();
    void octets();
    void relectureSurPeripherique();
    void videEtTexteVideDifferent();
    void lectureRefusee_data();
    void lectureRefusee();
    void conversionsDesLecteurs();
    void cp1252AllerRetour();
    void cp1252Refus();
};

void TestValeurStockee::octets_data()
{
    QTest::addColumn<ValeurStockee>("valeur");
    QTest::addColumn<QByteArray>("attendu");
    // Tag 4 is followed by a little-endian float: 20.0f is 0x41A00000, written 00 00 A0 41.
    QTest::newRow("simple 20") << ValeurStockee::simple(20.0f) << QByteArray::fromHex("0400 0000A041");
    QTest::newRow("maximum non fixé") << ValeurStockee::simple(0.0f) << QByteArray::fromHex("0400 00000000");
    // Tag 0x0B carries a 16-bit flag: true is FFFF and false is 0000.
    QTest::newRow("vrai") << ValeurStockee::booleen(true) << QByteArray::fromHex("0B00 FFFF");
    QTest::newRow("faux") << ValeurStockee::booleen(false) << QByteArray::fromHex("0B00 0000");
    // Tag 8 is a 16-bit length followed by code page bytes, so "Elève" is 5 bytes with è as E8. An
    // empty text still writes a zero length.
    QTest::newRow("Elève") << ValeurStockee::texte(QStringLiteral("Elève")) << QByteArray::fromHex("0800 0500 456CE87665");
    QTest::newRow("texte vide") << ValeurStockee::texte(QString()) << QByteArray::fromHex("0800 0000");
    // The empty value is the tag 0 alone, with no payload.
    QTest::newRow("vide") << ValeurStockee() << QByteArray::fromHex("0000");
    // Tag 2 is a 16-bit integer: -2 is FFFE, stored low byte first as FE FF.
    QTest::newRow("entier -2") << ValeurStockee::entier(-2) << QByteArray::fromHex("0200 FEFF");
    // €, œ and Ÿ are one byte each: 80, 9C and 9F.
    QTest::newRow("euro et œ") << ValeurStockee::texte(QStringLiteral("€œŸ")) << QByteArray::fromHex("0800 0300 809C9F");
}

void TestValeurStockee::octets()
{
    QFETCH(ValeurStockee, valeur);
    QFETCH(QByteArray, attendu);
    QByteArray sortie;
    Stockage::ajouter(sortie, valeur);
    // Comparing hex with spaces shows a mismatch byte by byte.
    QCOMPARE(sortie.toHex(' '), attendu.toHex(' '));

    LecteurValeurs lecteur(attendu);
    ValeurStockee relue;
    QVERIFY(lecteur.lire(relue));
    // restants at 0 shows the read used every byte and no more.
    QCOMPARE(lecteur.restants(), 0);
    QVERIFY(relue == valeur);
}

void TestValeurStockee::relectureSurPeripherique()
{
    QBuffer tampon;
    tampon.open(QIODevice::ReadWrite);
    QVERIFY(Stockage::ecrire(tampon, ValeurStockee::texte(QStringLiteral("Très bien"))));
    QVERIFY(Stockage::ecrire(tampon, ValeurStockee::entier(7)));
    // The buffer must be rewound after writing before it can be read.
    tampon.seek(0);
    const auto a = Stockage::lire(tampon);
    const auto b = Stockage::lire(tampon);
    QVERIFY(a && b);
    QCOMPARE(a->enTexte(), QStringLiteral("Très bien"));
    QCOMPARE(b->enEntier(), qint16(7));
    // A third read at the end yields no value.
    QVERIFY(!Stockage::lire(tampon)); // at the end
}

void TestValeurStockee::videEtTexteVideDifferent()
{
    // The empty value (tag 0) and an empty text (tag 8) differ in storage.
    QVERIFY(!(ValeurStockee() == ValeurStockee::texte(QString())));
    // Where a text is wanted both read the same.
    QCOMPARE(ValeurStockee().enTexte(), ValeurStockee::texte(QString()).enTexte());
}

void TestValeurStockee::lectureRefusee_data()
{
    QTest::addColumn<QByteArray>("octets");
    // Each row is either an unknown tag or a tag whose payload is cut short, as with a text of
    // declared length 5 followed by only 2 bytes.
    QTest::newRow("tag inconnu") << QByteArray::fromHex("0300 0000");
    QTest::newRow("tag seul tronqué") << QByteArray::fromHex("08");
    QTest::newRow("simple tronqué") << QByteArray::fromHex("0400 0000A0");
    QTest::newRow("texte plus long que le reste") << QByteArray::fromHex("0800 0500 456C");
    QTest::newRow("longueur tronquée") << QByteArray::fromHex("0800 05");
    QTest::newRow("booléen tronqué") << QByteArray::fromHex("0B00 FF");
}

void TestValeurStockee::lectureRefusee()
{
    QFETCH(QByteArray, octets);
    LecteurValeurs lecteur(octets);
    // Preset so that any change made by the failed read shows.
    ValeurStockee v = ValeurStockee::entier(5);
    QVERIFY(!lecteur.lire(v));
    QVERIFY(v == ValeurStockee::entier(5));
    QCOMPARE(lecteur.position(), 0);

    QBuffer b(&octets);
    b.open(QIODevice::ReadOnly);
    QVERIFY(!Stockage::lire(b));
    // The device is left at the position it had before the failed read.
    QCOMPARE(b.pos(), 0);
}

void TestValeurStockee::conversionsDesLecteurs()
{
    // The empty value reads as zero or false.
    QCOMPARE(ValeurStockee().enSimple(), 0.0f);
    QCOMPARE(ValeurStockee().enBooleen(), false);
    QCOMPARE(ValeurStockee().enEntier(), qint16(0));
    // Number and text convert through the decimal comma in both directions.
    QCOMPARE(ValeurStockee::simple(12.5f).enTexte(), QStringLiteral("12,5"));
    QCOMPARE(ValeurStockee::texte(QStringLiteral("12,5")).enSimple(), 12.5f);
}

void TestValeurStockee::cp1252AllerRetour()
{
    // All 256 byte values, including those with no assigned character such as 0x81, must decode to
    // a text that passes peutEtreStocke and encodes back to the same bytes.
    QByteArray tous(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        tous[i] = char(i);
    const QString texte = Cp1252::decode(tous);
    QVERIFY(Cp1252::peutEtreStocke(texte));
    QCOMPARE(Cp1252::encode(texte), tous);
    // C9, E8 and 80 are É, è and € in the code page.
    QCOMPARE(Cp1252::decode(QByteArray("\xC9l\xE8ve \x80", 7)), QStringLiteral("Élève €"));
}

void TestValeurStockee::cp1252Refus()
{
    // The characters in this text have Windows-1252 bytes, while Ł, the emoji and Ω do not.
    QVERIFY(Cp1252::peutEtreStocke(QStringLiteral("Zoé Œuvre ß ÿ Ÿ")));
    QVERIFY(!Cp1252::peutEtreStocke(QStringLiteral("Łukasz")));
    QVERIFY(!Cp1252::peutEtreStocke(QStringLiteral("élève 😀")));
    QVERIFY(!Cp1252::peutEtreStocke(QStringLiteral("Ω")));
}

QTEST_GUILESS_MAIN(TestValeurStockee)
#include "tst_valeurstockee.moc"
