/*
 * Exercises the modal frmElevePasNote::demande with one data row per choice. A zero-delay timer
 * runs inside the dialog's modal wait, ticks the row's option, clicks "cmdPasNote" and records
 * whether the dialog stayed open, closing it by its close box if so. Rows 0–2 stay open and still
 * return their text, row 3 closes at the click with an empty text, and nothing ticked returns no
 * value.
 */
#include "dialogs/ui/frmelevepasnote.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

class TestFrmElevePasNote : public QObject
{
    Q_OBJECT
private slots:
    void reponses_data();
    void reponses();
};

void TestFrmElevePasNote::reponses_data()
{
    QTest::addColumn<int>("choix"); // -1: nothing ticked
    QTest::addColumn<bool>("fermeParValider");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<bool>("aucun");
    QTest::newRow("absent") << 0 << false << "Abst(e)" << false;
    QTest::newRow("excusé") << 1 << false << "Excus." << false;
    QTest::newRow("non rendu") << 2 << false << "D.N.R." << false;
    QTest::newRow("revenir") << 3 << true << "" << false;
    QTest::newRow("rien") << -1 << false << "" << true;
}

void TestFrmElevePasNote::reponses()
{
    QFETCH(int, choix);
    QFETCH(bool, fermeParValider);
    QFETCH(QString, texte);
    QFETCH(bool, aucun);
    bool resteOuverte = false;
    // Queued before demande because demande blocks until the dialog closes; the timer fires inside
    // its modal loop.
    QTimer::singleShot(0, [&] {
        auto *f = qobject_cast<frmElevePasNote *>(QApplication::activeModalWidget());
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Quabrelis"));
        if (choix >= 0)
            QTest::mouseClick(f->optElevePasNote(choix), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f->findChild<QPushButton *>("cmdPasNote"), Qt::LeftButton);
        // Read before close(), which would hide the dialog and make this false in every row.
        resteOuverte = f->isVisible();
        if (resteOuverte)
            f->close(); // the close box
    });
    const std::optional<QString> r = frmElevePasNote::demande(nullptr);
    QCOMPARE(resteOuverte, !fermeParValider);
    // An empty optional and an empty string differ: row "revenir" returns "" while "rien" returns
    // nothing.
    QCOMPARE(!r.has_value(), aucun);
    if (r)
        QCOMPARE(*r, texte);
}

QTEST_MAIN(TestFrmElevePasNote)
#include "tst_frmelevepasnote.moc"
