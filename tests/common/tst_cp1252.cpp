/*
 * Tests the Cp1252 helpers that filter text for the class file. peutEtreTape decides for one code
 * point whether a keystroke is accepted. nettoieCollage cleans pasted text, in single-line or
 * multi-line form, and returns the kept text together with the characters it refused. Each cleaned
 * text must then pass peutEtreStocke and survive an encode/decode round trip unchanged.
 */
#include "common/cp1252.h"

#include <QTest>

// The rule for text typed or pasted into a box that writes to a file.
class TestCp1252 : public QObject
{
    Q_OBJECT
private slots:
    void tape_data();
    void tape();
    void collage_data();
    void collage();
};

void TestCp1252::tape_data()
{
    QTest::addColumn<uint>("caractere");
    QTest::addColumn<bool>("pris");
    QTest::newRow("lettre") << uint('a') << true;
    QTest::newRow("é") << uint(0xE9) << true;
    // U+20AC has a byte in the Windows-1252 code page (0x80), so it is accepted even though it
    // lies far above Latin-1. Ł has no byte there and is refused.
    QTest::newRow("€ de la plage 80") << uint(0x20AC) << true;
    QTest::newRow("Œ") << uint(0x152) << true;
    QTest::newRow("Ł") << uint(0x141) << false;
    QTest::newRow("ễ") << uint(0x1EC5) << false;
    QTest::newRow("emoji") << uint(0x1F600) << false;
    // Control characters are refused when typed, tab and DEL included.
    QTest::newRow("tabulation") << uint('\t') << false;
    QTest::newRow("DEL") << uint(0x7F) << false;
    // U+0081 is a C1 control with no assigned Windows-1252 character, so it is refused.
    QTest::newRow("octet non attribué 81") << uint(0x81) << false;
}

void TestCp1252::tape()
{
    QFETCH(uint, caractere);
    QFETCH(bool, pris);
    QCOMPARE(Cp1252::peutEtreTape(char32_t(caractere)), pris);
}

void TestCp1252::collage_data()
{
    QTest::addColumn<QString>("colle");
    QTest::addColumn<bool>("uneLigne");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("laisses");
    // Refused characters are removed without replacement while the blanks around them stay, so "☺"
    // leaves two spaces side by side. laisses lists the refused characters separated by single
    // spaces.
    QTest::newRow("noms de parents") << "Łukasz Nguyễn ☺ Şahin" << true << "ukasz Nguyn  ahin" << "Ł ễ ☺ Ş";
    // A refused character is listed once, at its first appearance: the second Ł adds nothing to
    // laisses.
    QTest::newRow("chaque caractère nommé une fois") << "Łódź ☺ 日本 ő Ł" << true << "ód    " << "Ł ź ☺ 日 本 ő";
    // An emoji outside the BMP is two UTF-16 units, and it goes as one character, with no half
    // left in either string.
    QTest::newRow("emoji entier") << "a😀b" << true << "ab" << "😀";
    // In single-line mode, tab and line feed become a space, and the control U+0001 is dropped
    // without being listed.
    QTest::newRow("sauts et tabulations") << "Jean\tpaul\nline2\u0001" << true << "Jean paul line2" << "";
    QTest::newRow("fenêtre des appréciations") << "ajout ł 😀 中\nligne2\tfin" << true << "ajout    ligne2 fin"
                                                << "ł 😀 中";
    // A run of CR, LF and tab collapses to one space, so "\r\n\r\n\t" becomes a single blank, and
    // the trailing "\r\n" leaves one.
    QTest::newRow("une suite de sauts, un blanc") << "a\r\n\r\n\tb\r\n" << true << "a b " << "";
    // In multi-line mode, CRLF and a lone CR both become "\n", empty lines are kept and tab still
    // becomes a space.
    QTest::newRow("plusieurs lignes") << "a\r\nb\tc\rd\n\ne" << false << "a\nb c\nd\n\ne" << "";
    // An e followed by a combining acute is composed into é, which the code page holds.
    QTest::newRow("accent décomposé") << "e\u0301te\u0301" << true << "été" << "";
    // A zero-width space and U+0085 disappear silently, without being listed.
    QTest::newRow("invisibles tus") << "\u200Bx\u0085" << true << "x" << "";
    QTest::newRow("tout est gardé") << "Œuvre € « 1/2 »" << true << "Œuvre € « 1/2 »" << "";
}

void TestCp1252::collage()
{
    QFETCH(QString, colle);
    QFETCH(bool, uneLigne);
    QFETCH(QString, texte);
    QFETCH(QString, laisses);
    const Cp1252::TexteColle r = Cp1252::nettoieCollage(colle, uneLigne);
    QCOMPARE(r.texte, texte);
    QCOMPARE(r.laisses, laisses);
    QVERIFY(Cp1252::peutEtreStocke(r.texte));
    // Whatever is kept must map to bytes and back without change.
    QCOMPARE(Cp1252::decode(Cp1252::encode(r.texte)), r.texte);
}

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
