#include "../support/classeentest.h"
#include "settings/etatverrouillage.h"

#include <QTest>

using namespace modQuabrelis3;
using C = FeuilleNotes::Controle;

// The lock dialog's boxes and options, without its window, over a real sheet.
class TestEtatVerrouillage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cascade_data();
    void cascade();
    void ouverture_data();
    void ouverture();
    void okDuTrimestre();
    void relusAvecLaClasse();
    void datesSeulesRelues();
    void ouvertureEtOkGardentLesVerrous_data();
    void ouvertureEtOkGardentLesVerrous();

private:
    std::unique_ptr<ClasseEnTest> m_c;
    void enregistreEtRouvre();
};

// The class saved under a name, then opened again on its first term.
void TestEtatVerrouillage::enregistreEtRouvre()
{
    const QString chemin = DossierClasses() + QStringLiteral("/4emeC.not");
    m_c->boites.repond(chemin);
    QVERIFY(EnregistrerClasseSous());
    m_c->boites.repond(chemin);
    m_c->fenetres.trimestres = {1};
    QVERIFY(CommandeOuvrir());
}

void TestEtatVerrouillage::init()
{
    m_c = std::make_unique<ClasseEnTest>();
    QVERIFY(CommandeNouvelleClasse());
}

void TestEtatVerrouillage::cleanup()
{
    m_c.reset();
}

namespace {
QList<int> valeurs(const EtatVerrouillage &v)
{
    QList<int> r;
    for (int i = 0; i < EtatVerrouillage::NombreParties; ++i)
        r << v.valeur(i);
    return r;
}
QList<int> uniforme(int v)
{
    return QList<int>(EtatVerrouillage::NombreParties, v);
}
} // namespace

void TestEtatVerrouillage::cascade_data()
{
    QTest::addColumn<QList<int>>("depart");    // boxes ticked one by one, after an opening with nothing locked
    QTest::addColumn<QList<int>>("changes");   // then boxes flipped by the teacher, in order
    QTest::addColumn<int>("optionChoisie");    // then an option selected (-1: none)
    QTest::addColumn<QList<int>>("attendu");
    QTest::addColumn<int>("option");

    QList<int> zeroA11;
    for (int i = 0; i <= 11; ++i)
        zeroA11 << i;
    QList<int> jusqua12 = zeroA11;
    jusqua12[0] = 12; // the boxes 1..12 ticked, the last one 0
    QList<int> apres12 = uniforme(1);
    QList<int> melange = uniforme(0);
    melange[4] = 1;
    QList<int> titres = uniforme(0);
    titres[13] = 1;

    QTest::newRow("le dernier de 0..12 coche aussi 13 et 14") << zeroA11 << QList<int>{12} << -1 << apres12 << 1;
    QTest::newRow("dans un autre ordre") << jusqua12 << QList<int>{0} << -1 << apres12 << 1;
    QTest::newRow("le dernier décoché décoche 13 et 14") << QList<int>{4, 13, 14} << QList<int>{4} << -1 << uniforme(0) << 2;
    QTest::newRow("mélange") << QList<int>{} << QList<int>{4} << -1 << melange << 0;
    QTest::newRow("les intitulés seuls") << QList<int>{} << QList<int>{13} << -1 << titres << 2;
    QTest::newRow("tout vérouiller") << QList<int>{4} << QList<int>{} << 1 << uniforme(1) << 1;
    QTest::newRow("tout dévérouiller") << QList<int>{4, 13} << QList<int>{} << 2 << uniforme(0) << 2;
    QTest::newRow("choisir ne change rien") << QList<int>{4} << QList<int>{} << 0 << melange << 0;
}

void TestEtatVerrouillage::cascade()
{
    QFETCH(QList<int>, depart);
    QFETCH(QList<int>, changes);
    QFETCH(int, optionChoisie);
    QFETCH(QList<int>, attendu);
    QFETCH(int, option);
    FeuilleNotes &f = m_c->feuille();
    EtatVerrouillage v(f);
    v.ouvre();
    for (int i : depart)
        v.fixeValeur(i, 1);
    for (int i : changes)
        v.fixeValeur(i, 1 - v.valeur(i));
    if (optionChoisie >= 0)
        v.selectionneOption(optionChoisie);
    QCOMPARE(valeurs(v), attendu);
    QCOMPARE(v.option(), option);
    // Each box is on the sheet at once, through its first box and its last.
    QCOMPARE(f.lectureSeule(C::PrenomEleve, 49), attendu[0] == 1);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(f.lectureSeule(C::Notes, FeuilleNotes::indexNote(k, 49)), attendu[k] == 1);
    QCOMPARE(f.lectureSeule(C::BonusMalus, 49), attendu[11] == 1);
    QCOMPARE(f.lectureSeule(C::Appreciations, 49), attendu[12] == 1);
    QVERIFY(!f.lectureSeule(C::Appreciations, 53));
    QCOMPARE(f.lectureSeule(C::Dates, 9), attendu[13] == 1);
    QCOMPARE(f.lectureSeule(C::Dates, 24), attendu[14] == 1);
}

void TestEtatVerrouillage::ouverture_data()
{
    QTest::addColumn<QList<int>>("verrouillees"); // parts locked on the sheet before the opening
    QTest::addColumn<QList<int>>("attendu");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("modifiee");

    QList<int> quatre = uniforme(0);
    quatre[4] = 1;
    QList<int> zeroA12;
    for (int i = 0; i <= 12; ++i)
        zeroA12 << i;
    QTest::newRow("rien") << QList<int>{} << uniforme(0) << 2 << false;
    QTest::newRow("colonne 4") << QList<int>{4} << quatre << 0 << true;
    // The options follow the boxes without their clicks: the titles and dates left free stay free.
    QList<int> zeroA12Seuls = uniforme(1);
    zeroA12Seuls[13] = zeroA12Seuls[14] = 0;
    QTest::newRow("0 à 12: les intitulés et les dates restent libres") << zeroA12 << zeroA12Seuls << 1 << true;
    // Boxes 13 and 14 play no part in the options: ticked alone at opening they stay ticked.
    QList<int> titres = uniforme(0), dates = uniforme(0), lesDeux = uniforme(0);
    titres[13] = dates[14] = lesDeux[13] = lesDeux[14] = 1;
    QTest::newRow("les intitulés seuls") << QList<int>{13} << titres << 2 << true;
    QTest::newRow("les dates seules") << QList<int>{14} << dates << 2 << true;
    QTest::newRow("intitulés et dates") << QList<int>{13, 14} << lesDeux << 2 << true;
}

void TestEtatVerrouillage::ouverture()
{
    QFETCH(QList<int>, verrouillees);
    QFETCH(QList<int>, attendu);
    QFETCH(int, option);
    QFETCH(bool, modifiee);
    FeuilleNotes &f = m_c->feuille();
    for (int p : verrouillees)
        f.VerouillePartie(p, 1);
    FeuilleModifiee = false;
    EtatVerrouillage v(f);
    v.ouvre();
    QCOMPARE(valeurs(v), attendu);
    QCOMPARE(v.option(), option);
    QCOMPARE(FeuilleModifiee, bool(modifiee));
    QCOMPARE(f.lectureSeule(C::Dates, 0), attendu[13] == 1);
    QCOMPARE(f.lectureSeule(C::Dates, 15), attendu[14] == 1);
}

void TestEtatVerrouillage::okDuTrimestre()
{
    // OK in term 2 writes elements 15 to 29 and nothing else.
    PartiesVerrouillees.fill(2);
    TrimestreCourant = 2;
    EtatVerrouillage v(m_c->feuille());
    v.ouvre();
    v.fixeValeur(13, 1);
    v.fixeValeur(3, 1);
    v.ok();
    for (int i = 0; i < 45; ++i) {
        const int attendu = i < 15 || i > 29 ? 2 : (i == 15 + 3 || i == 15 + 13) ? 1 : 0;
        QCOMPARE(PartiesVerrouillees[size_t(i)], qint16(attendu));
    }
}

void TestEtatVerrouillage::relusAvecLaClasse()
{
    // Locked through the dialog, saved, opened again: the sheet is locked as it was left, the
    // dialog opens on it, and the class is unmodified.
    EtatVerrouillage v(m_c->feuille());
    v.ouvre();
    v.fixeValeur(4, 1);
    v.fixeValeur(14, 1);
    v.ok();
    enregistreEtRouvre();
    if (QTest::currentTestFailed())
        return;
    FeuilleNotes &f = m_c->feuille();
    QVERIFY(f.lectureSeule(C::Notes, 150));
    QVERIFY(f.lectureSeule(C::Dates, 24));
    QVERIFY(!f.lectureSeule(C::Notes, 200));
    QVERIFY(!FeuilleModifiee);
    EtatVerrouillage relu(f);
    relu.ouvre();
    QList<int> attendu = uniforme(0);
    attendu[4] = 1;
    attendu[14] = 1;
    QCOMPARE(valeurs(relu), attendu);
    QCOMPARE(relu.option(), int(EtatVerrouillage::Choisir));
}

void TestEtatVerrouillage::datesSeulesRelues()
{
    // Only the dates locked, saved, opened again: the dialog shows them ticked and its OK keeps them.
    EtatVerrouillage v(m_c->feuille());
    v.ouvre();
    v.fixeValeur(14, 1);
    v.ok();
    enregistreEtRouvre();
    if (QTest::currentTestFailed())
        return;
    FeuilleNotes &f = m_c->feuille();
    QVERIFY(f.lectureSeule(C::Dates, 15));
    EtatVerrouillage relu(f);
    relu.ouvre();
    QList<int> attendu = uniforme(0);
    attendu[14] = 1;
    QCOMPARE(valeurs(relu), attendu);
    QCOMPARE(relu.option(), int(EtatVerrouillage::Deverrouiller));
    relu.ok();
    QCOMPARE(PartiesVerrouillees[14], qint16(1));
    QVERIFY(f.lectureSeule(C::Dates, 15));
    QVERIFY(f.lectureSeule(C::Dates, 24));
    QVERIFY(!f.lectureSeule(C::Dates, 0));
}

void TestEtatVerrouillage::ouvertureEtOkGardentLesVerrous_data()
{
    QTest::addColumn<QList<int>>("stockes"); // the fifteen states of term 1 in the file
    QTest::addColumn<int>("option");

    auto sauf = [](QList<int> libres) {
        QList<int> v = uniforme(1);
        for (int p : libres)
            v[p] = 0;
        return v;
    };
    auto seules = [](QList<int> verrouillees) {
        QList<int> v = uniforme(0);
        for (int p : verrouillees)
            v[p] = 1;
        return v;
    };
    QTest::newRow("tout") << uniforme(1) << 1;
    QTest::newRow("0 à 12 sans les dates") << sauf({14}) << 1;
    QTest::newRow("0 à 12 sans les intitulés") << sauf({13}) << 1;
    QTest::newRow("0 à 12 seules") << sauf({13, 14}) << 1;
    QTest::newRow("tout sauf les noms") << sauf({0}) << 0;
    QTest::newRow("tout sauf les appréciations et les dates") << sauf({12, 14}) << 0;
    QTest::newRow("quelques parties") << seules({1, 7, 11, 14}) << 0;
    QTest::newRow("les intitulés seuls") << seules({13}) << 2;
    QTest::newRow("rien") << uniforme(0) << 2;
}

void TestEtatVerrouillage::ouvertureEtOkGardentLesVerrous()
{
    // Stored, opened again, the dialog opened and left by OK at once: the dialog shows the stored
    // locks, and OK records them as they were, on the sheet too.
    QFETCH(QList<int>, stockes);
    QFETCH(int, option);
    for (int p = 0; p < EtatVerrouillage::NombreParties; ++p)
        PartiesVerrouillees[size_t(p)] = qint16(stockes[p]);
    enregistreEtRouvre();
    if (QTest::currentTestFailed())
        return;
    FeuilleNotes &f = m_c->feuille();
    EtatVerrouillage v(f);
    v.ouvre();
    QCOMPARE(valeurs(v), stockes);
    QCOMPARE(v.option(), option);
    v.ok();
    QList<int> enregistres;
    for (int p = 0; p < EtatVerrouillage::NombreParties; ++p)
        enregistres << PartiesVerrouillees[size_t(p)];
    QCOMPARE(enregistres, stockes);
    QCOMPARE(f.lectureSeule(C::NomEleve, 49), stockes[0] == 1);
    QCOMPARE(f.lectureSeule(C::Notes, FeuilleNotes::indexNote(10, 49)), stockes[10] == 1);
    QCOMPARE(f.lectureSeule(C::Appreciations, 49), stockes[12] == 1);
    QCOMPARE(f.lectureSeule(C::Dates, 9), stockes[13] == 1);
    QCOMPARE(f.lectureSeule(C::Dates, 24), stockes[14] == 1);
}

QTEST_GUILESS_MAIN(TestEtatVerrouillage)
#include "tst_etatverrouillage.moc"
