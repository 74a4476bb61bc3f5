/*
 * Reads every .h and .cpp under the source root once in initTestCase, turning each quoted include
 * into a link from one folder to another, and reads the README's folder tables into two ordered
 * lists: rules and windows. The four checks then work on this shared state. They find circles
 * among links, catch rule folders that include window folders, catch code folders missing from the
 * README, and catch links to folders the README does not place above. initTestCase must fill the
 * state before any check runs.
 */
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The include picture of src/, folder by folder ("sheet" and "sheet/ui" are two folders), against the layers the README gives.
class TestCouches : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aucunCercleEntreDossiers();
    void lesReglesNIncluentPasDeFenetres();
    void chaqueDossierEstDansLeReadme();
    void lesInclusSuiventLeReadme();

private:
    // The empty string is src/ itself, which counts as a window. "sheet/ui" is a window and
    // "sheet" is a rule.
    static bool estFenetre(const QString &dossier) { return dossier == u"ui" || dossier.endsWith(u"/ui") || dossier.isEmpty(); }
    QMap<QString, QSet<QString>> m_liens; // folder -> folders it includes
    QMap<QString, QString> m_exemple;     // "a -> b" -> the file that shows it
    QSet<QString> m_dossiers;             // every folder of src/ that holds code
    QStringList m_regles, m_fenetres;     // the README's two lists, in order
};

void TestCouches::initTestCase()
{
    const QString racine = QStringLiteral(QUABRELIS_SRC);
    // Captures the text before the last slash of a quoted include, so "sheet/ui/x.h" gives
    // "sheet/ui". Includes without a slash, or in angle brackets, never match.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([^"]+)/[^/"]+")"),
                                            QRegularExpression::MultilineOption);
    QDirIterator it(racine, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    int fichiers = 0;
    while (it.hasNext()) {
        const QString chemin = it.next();
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll());
        const QString relatif = chemin.mid(racine.size() + 1);
        // Drops the file name: "sheet/ui/a.cpp" gives "sheet/ui", and a file at the root gives an
        // empty folder.
        const QString dossier = relatif.contains(u'/') ? relatif.section(u'/', 0, -2) : QString();
        ++fichiers;
        m_dossiers.insert(dossier);
        for (auto m = include.globalMatch(texte); m.hasNext();) {
            const QString vers = m.next().captured(1);
            // Without this skip, a folder including its own headers would link to itself and show
            // up as a circle.
            if (vers == dossier)
                continue;
            m_liens[dossier].insert(vers);
            // insert replaces any earlier entry, so the example shown is the last file found for
            // that link.
            m_exemple.insert(dossier + QStringLiteral(" -> ") + vers, relatif);
        }
    }
    // Guards against a wrong root, which would find no links and let every check pass on nothing.
    QVERIFY(fichiers > 20);

    // The README's "Where the code is": each table row naming a folder, rules and windows apart.
    QFile readme(racine + QStringLiteral("/../README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(readme.readAll());
    const qsizetype debut = texte.indexOf(QStringLiteral("## Where the code is"));
    QVERIFY(debut >= 0);
    // The section runs to the next second-level heading, or to the end of the text if there is
    // none.
    const qsizetype fin = texte.indexOf(QStringLiteral("\n## "), debut + 1);
    const QString section = texte.mid(debut, fin < 0 ? -1 : fin - debut);
    // Matches rows such as "| `sheet/ui/` |" and captures "sheet/ui". Table order becomes each
    // list's order, top layer first.
    static const QRegularExpression ligne(QStringLiteral(R"(^\|\s*`([a-z/]+)/`\s*\|)"), QRegularExpression::MultilineOption);
    for (auto m = ligne.globalMatch(section); m.hasNext();) {
        const QString d = m.next().captured(1);
        (estFenetre(d) ? m_fenetres : m_regles) << d;
    }
    QVERIFY2(m_regles.size() >= 10 && m_fenetres.size() >= 10, "the README's folder tables were not found");
}

void TestCouches::aucunCercleEntreDossiers()
{
    // Depth-first search; a folder met again on the current path closes a circle.
    QMap<QString, int> etat; // 1 on the path, 2 done
    QStringList chemin;
    std::function<void(const QString &)> visite = [&](const QString &d) {
        etat[d] = 1;
        chemin << d;
        for (const QString &v : m_liens.value(d)) {
            if (etat.value(v) == 1) {
                // With path [a, b, c] and v == b, the circle is b -> c -> b.
                const QStringList cercle = chemin.mid(chemin.indexOf(v)) << v;
                QStringList preuves;
                for (int i = 0; i + 1 < cercle.size(); ++i)
                    preuves << m_exemple.value(cercle[i] + QStringLiteral(" -> ") + cercle[i + 1]);
                QFAIL(qPrintable(QStringLiteral("circle: ") + cercle.join(QStringLiteral(" -> ")) + QStringLiteral(" (")
                                 + preuves.join(QStringLiteral(", ")) + u')'));
            }
            if (etat.value(v) == 0) {
                visite(v);
                // QFAIL only leaves the lambda, so every caller has to check for the failure and
                // stop walking.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        chemin.removeLast();
        etat[d] = 2;
    };
    // Only folders with outgoing links can start a circle.
    for (auto it = m_liens.cbegin(); it != m_liens.cend(); ++it) {
        if (etat.value(it.key()) == 0)
            visite(it.key());
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCouches::lesReglesNIncluentPasDeFenetres()
{
    for (auto it = m_liens.cbegin(); it != m_liens.cend(); ++it) {
        if (estFenetre(it.key()))
            continue;
        for (const QString &v : it.value())
            QVERIFY2(!estFenetre(v), qPrintable(m_exemple.value(it.key() + QStringLiteral(" -> ") + v)));
    }
}

void TestCouches::chaqueDossierEstDansLeReadme()
{
    for (const QString &d : std::as_const(m_dossiers)) {
        if (!d.isEmpty())
            QVERIFY2(m_regles.contains(d) || m_fenetres.contains(d), qPrintable(d + QStringLiteral(" is not in the README")));
    }
}

void TestCouches::lesInclusSuiventLeReadme()
{
    // Rules use the rules above them; windows use any rules and the windows above them; src/ itself, anything.
    for (auto it = m_liens.cbegin(); it != m_liens.cend(); ++it) {
        const QString &d = it.key();
        if (d.isEmpty())
            continue;
        const bool fenetre = estFenetre(d);
        // A folder missing from its list gets rang -1. No index is below -1, so each of its
        // includes is refused.
        const qsizetype rang = (fenetre ? m_fenetres : m_regles).indexOf(d);
        for (const QString &v : it.value()) {
            // With windows [ui, sheet/ui], sheet/ui may include ui, but ui may not include
            // sheet/ui. The root, being in neither list, can never be included.
            const bool permis = fenetre ? (m_regles.contains(v) || (m_fenetres.indexOf(v) >= 0 && m_fenetres.indexOf(v) < rang))
                                        : (m_regles.indexOf(v) >= 0 && m_regles.indexOf(v) < rang);
            QVERIFY2(permis, qPrintable(d + QStringLiteral(" -> ") + v + QStringLiteral(" (")
                                        + m_exemple.value(d + QStringLiteral(" -> ") + v) + QStringLiteral("), which the README does not allow")));
        }
    }
}

QTEST_GUILESS_MAIN(TestCouches)
#include "tst_couches.moc"
