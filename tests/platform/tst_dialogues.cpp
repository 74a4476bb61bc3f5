/*
 * Checks the dialog layer through two implementations behind the Dialogues interface:
 * DialoguesScriptes, which records every call and answers from a queue, and DialoguesQt, which
 * shows real Qt boxes. It also checks the twips and colour conversions of Affichage, the input
 * validator that keeps only characters the code page can store, and the French setup done by
 * Affichage::prepareApplication. The real box is driven by a zero-delay timer, queued before the
 * blocking call, that inspects and clicks the modal box once the box's event loop runs.
 */
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"
#include "platform/ui/dialoguesqt.h"
#include "platform/dialoguesscriptes.h"
#include "platform/ui/validateurcp1252.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestDialogues : public QObject
{
    Q_OBJECT
private slots:
    void scriptEnregistreTout();
    void questionSansReponse();
    void boiteReelle_data();
    void boiteReelle();
    void twipsEtCouleurs();
    void validateurRefuseCeQuiNeSeStockePas();
    void qtParleFrancais();
};

void TestDialogues::scriptEnregistreTout()
{
    DialoguesScriptes script;
    Dialogues &d = script;
    // Answers are queued before the calls and used in order: Non goes to the three-button
    // question, and the text goes to the input prompt.
    script.repond(Dialogues::Non);
    script.repond(QStringLiteral("3"));
    QCOMPARE(d.message("Voulez vous enregistrer ?", Dialogues::OuiNonAnnuler, Dialogues::Question, "Quabrelis"), int(Dialogues::Non));
    QCOMPARE(d.saisie("Trimestre ?", {}), QStringLiteral("3"));
    QCOMPARE(d.message("Information", Dialogues::OK), int(Dialogues::ReponseOK)); // one button needs no answer
    QCOMPARE(script.appels().size(), 3);
    QCOMPARE(script.appels()[0].texte, QStringLiteral("Voulez vous enregistrer ?"));
    QCOMPARE(script.appels()[0].icone, int(Dialogues::Question));
    QCOMPARE(script.appels()[1].titre, QStringLiteral("Quabrelis 1.4")); // no title: the application's
    // Both counters end at 0, because every call that needed an answer found one and none was left
    // over.
    QCOMPARE(script.sansReponse(), 0);
    QCOMPARE(script.reponsesRestantes(), 0);
}

void TestDialogues::questionSansReponse()
{
    DialoguesScriptes script;
    Dialogues &d = script;
    // With an empty queue, a three-button question returns Annuler and a file dialog returns an
    // empty path; each counts as a call without an answer.
    QCOMPARE(d.message("?", Dialogues::OuiNonAnnuler), int(Dialogues::Annuler));
    QCOMPARE(d.ouvrirFichier({"Ouvrir", "/tmp", {}, {}, {}}), QString());
    QCOMPARE(script.sansReponse(), 2);
    QCOMPARE(script.appels()[1].dossier, QStringLiteral("/tmp"));
}

void TestDialogues::boiteReelle_data()
{
    QTest::addColumn<int>("boutons");
    QTest::addColumn<QString>("clic");
    QTest::addColumn<int>("reponse");
    QTest::newRow("oui") << int(Dialogues::OuiNonAnnuler) << "Oui" << int(Dialogues::Oui);
    QTest::newRow("non") << int(Dialogues::OuiNonAnnuler) << "Non" << int(Dialogues::Non);
    QTest::newRow("annuler") << int(Dialogues::OuiNonAnnuler) << "Annuler" << int(Dialogues::Annuler);
    QTest::newRow("ok") << int(Dialogues::OK) << "OK" << int(Dialogues::ReponseOK);
}

void TestDialogues::boiteReelle()
{
    QFETCH(int, boutons);
    QFETCH(QString, clic);
    QFETCH(int, reponse);
    DialoguesQt qt;
    Dialogues &d = qt;
    QString titre, texte;
    QStringList libelles;
    // The timer is queued before message(), which blocks in the box's own event loop; it fires
    // inside that loop, while the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        titre = box->windowTitle();
        texte = box->text();
        for (QAbstractButton *b : box->buttons())
            libelles << b->text();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == clic)
                QTest::mouseClick(b, Qt::LeftButton);
    });
    QCOMPARE(d.message("Voulez vous enregistrer les modifications?", boutons, Dialogues::Exclamation), reponse);
    QCOMPARE(titre, QStringLiteral("Quabrelis 1.4"));
    QCOMPARE(texte, QStringLiteral("Voulez vous enregistrer les modifications?"));
    QVERIFY(libelles.contains(clic));
    // An OK box has one button, and a three-button box has three.
    QCOMPARE(libelles.size(), boutons == Dialogues::OK ? 1 : 3);
}

void TestDialogues::twipsEtCouleurs()
{
    // There are 15 twips to a pixel: 8880 / 15 = 592, and a rectangle's left, top, width and
    // height are each divided the same way, so 150 / 15 = 10.
    QCOMPARE(Affichage::pixels(8880), 592);
    QCOMPARE(Affichage::rectangle(15, 30, 150, 300), QRect(1, 2, 10, 20));
    // Colour values hold red in their low byte and blue in the third byte: 0x0080C0FF gives red
    // 0xFF, green 0xC0 and blue 0x80.
    QCOMPARE(Affichage::couleur(0x0080C0FF), QColor(0xFF, 0xC0, 0x80));
    QCOMPARE(Affichage::couleur(CouleursVB::couleurStandard(12)), QColor(Qt::red));
    QCOMPARE(Affichage::couleur(CouleursVB::couleurStandard(9)), QColor(Qt::blue));
    // System colour values follow the application's current palette instead of fixed colours.
    QCOMPARE(Affichage::couleur(CouleursVB::FaceBouton), QApplication::palette().color(QPalette::Button));
    QCOMPARE(Affichage::couleur(CouleursVB::TexteFenetre), QApplication::palette().color(QPalette::WindowText));
}

void TestDialogues::validateurRefuseCeQuiNeSeStockePas()
{
    QLineEdit boite;
    boite.setValidator(new ValidateurCp1252(&boite));
    boite.show();
    // Characters are typed one at a time: Ł is refused because the code page lacks it, while Z, o,
    // é and the space pass.
    for (QChar c : QStringLiteral("Zoé Ł"))
        QTest::sendKeyEvent(QTest::Click, &boite, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(boite.text(), QStringLiteral("Zoé "));
    boite.insert(QStringLiteral("Ωmega")); // a paste goes through the same check
    // The whole paste is refused, not just its Ω.
    QCOMPARE(boite.text(), QStringLiteral("Zoé "));
    // A one-line box takes no control character, whatever the file's code page could hold.
    for (const QString &colle : {QStringLiteral("a\tb"), QStringLiteral("a\nb"), QStringLiteral("\r"), QString(QChar(0x7F))}) {
        boite.insert(colle);
        QCOMPARE(boite.text(), QStringLiteral("Zoé "));
    }
    // The euro sign is in the code page, so it is accepted.
    boite.insert(QStringLiteral("€"));
    QCOMPARE(boite.text(), QStringLiteral("Zoé €"));
}

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"

// Whatever the desktop's language, the buttons and dialogs Qt draws itself read French, and the
// layouts' font has a stand-in of close widths.
void TestDialogues::qtParleFrancais()
{
    // prepareApplication must succeed before the translated texts and the font below are checked.
    QVERIFY(Affichage::prepareApplication());
    QDialogButtonBox boutons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    QCOMPARE(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    QCOMPARE(boutons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));
    QFileDialog dialogue;
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    // fileNameLabel is the object name of the file-name label in Qt's own non-native file dialog,
    // so its text shows which translation is loaded.
    QLabel *nom = dialogue.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    QVERIFY(nom);
    QVERIFY2(nom->text().contains(QStringLiteral("Nom")), qPrintable(nom->text()));
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}
