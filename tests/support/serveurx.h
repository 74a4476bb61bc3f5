#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

// A QTRY_ check that fails waits twice its time again, only to tell whether a longer time would have
// done. The waits of an X case already allow for a machine many times slower: tripled, a few failing
// ones outlast the limits around the case, which then end it before it says what failed.
#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)

// An X server of the test's own (Xvfb), with openbox or no window manager, and a case of the test
// program run on it as a child process. Inside that child, a person's input goes through the window
// system (XTest, by xdotool) rather than straight to a widget as QTest's events do: a click on a
// menu, a scroll bar or a window's frame takes the path a teacher's mouse takes.
//
//   ServeurX x;
//   if (!x.disponible(true)) QSKIP(...);
//   QVERIFY2(x.demarre(QSize(1024, 768), true), x.erreur());
//   QVERIFY2(x.lanceCas("monCasSousX"), x.sortie());   // sortie(): its failed checks, in short
//
// and in the case itself: if (!ServeurX::dansLeCas()) QSKIP(...), then EntreeX::...
//
// Every process started here ends with the one that started it, however that one ends (a failed
// check, Qt Test's limit, a signal, a kill): no server, window manager or case outlives its test.
//
// The limits nest, the innermost first, so that a failing case is told by its parent: a wait in the
// case (Attente), then each row of the case, which runs in a child process of its own with Qt Test's
// limit set to the row's (LimiteLigne or LigneCourte): Qt Test's limit covers all the rows of a test
// function run at once, and may carry one function's time into the next one's, so a child runs one
// row and no more. Then the parent's wait for that child (the row's limit and the child's start and
// end, Demarrage), the parent's own limit per row (QTEST_FUNCTION_TIMEOUT, LimiteParent unless set,
// which covers all the children of a case and what the parent row does around them, and which
// lanceCas checks), and ctest's limit on an entry that holds one such parent row (tests/tranche.sh,
// which runs each parent row in a process of its own, and tests/CMakeLists.txt).
class ServeurX
{
public:
    ServeurX() = default;
    ServeurX(const ServeurX &) = delete;
    ServeurX &operator=(const ServeurX &) = delete;
    ~ServeurX() { arrete(); }

    // Xvfb and xdotool, and openbox if a window manager is asked for.
    static bool disponible(bool gestionnaire)
    {
        return !programme("Xvfb").isEmpty() && !programme("xdotool").isEmpty()
               && (!gestionnaire || !programme("openbox").isEmpty());
    }
    static const char *absent() { return "Xvfb, openbox and xdotool are needed (scripts/install-deps.sh installs them)"; }

    // True inside a case started by lanceCas.
    static bool dansLeCas()
    {
        return qEnvironmentVariable("QUABRELIS_ESSAI_X") == QLatin1String("1")
               && QGuiApplication::platformName() == QLatin1String("xcb");
    }
    static const char *horsDuCas() { return "run by its parent case on an X server of its own"; }

    // How long a case waits on the program and the window system (a window shown, a focus moved): a
    // loaded machine is many times slower than a quiet one.
    static constexpr int Attente = 60000;
    // How long a row of a case may take, failed waits included: a few of them after the browser
    // engine's slowest start.
    static constexpr int LimiteLigne = 300000;
    // A row without the browser engine, whose checks wait one after the other and stop at the first
    // that fails: its program's start and a failed wait, each many times their quiet time. Up to five
    // such rows fit in one parent row.
    static constexpr int LigneCourte = 150000;
    // A child, around its row: its start, its end, and its output read.
    static constexpr int Demarrage = 60000;
    // What a parent row does before its case (the server, the window manager, the listing of the
    // rows: one Attente each at most) and after (ending the case).
    static constexpr int Preparation = 4 * Attente;
    // The parent's wait for one child, which runs one row allowed `limiteLigne`.
    static constexpr int attentePour(int limiteLigne = LimiteLigne) { return limiteLigne + Demarrage; }
    // The parent's wait for a case of `lignes` rows, each allowed `limiteLigne`: one child after the other.
    static constexpr int delaiPour(int lignes, int limiteLigne = LimiteLigne) { return lignes * attentePour(limiteLigne); }
    // Qt Test's limit in a program with X cases, which wraps a parent row's wait for a case of three
    // rows (or of five short ones) and what the row does around it: set as the program starts, unless
    // its environment says otherwise. The limit covers all the rows of a function run at once, and may
    // carry one function's time into the next one's: tests/tranche.sh runs each parent row alone.
    static constexpr int LimiteParent = 3 * (LimiteLigne + Demarrage) + Preparation;
    // Qt Test's limit on each row of this program.
    static int limitePropre()
    {
        bool ok = false;
        const int limite = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &ok);
        return ok && limite > 0 ? limite : 300000;
    }

    // Ties a process about to start to this one: it gets `signal` when this one ends, however it
    // ends. The web page window's program, which a case may start, ends with the case on its own: its
    // input closes.
    static void lie(QProcess &p, int signal = SIGKILL)
    {
        const pid_t parent = ::getpid();
        p.setChildProcessModifier([parent, signal] {
            ::prctl(PR_SET_PDEATHSIG, signal);
            // This one ended before the line above.
            if (::getppid() != parent)
                ::_exit(127);
        });
    }

    bool demarre(QSize taille = QSize(1024, 768), bool gestionnaire = true)
    {
        // Xvfb writes the number of a free display on its output once it takes clients. What it says
        // besides (keymap warnings at each client) would fill a pipe nobody reads, and stop it.
        m_serveur.setStandardErrorFile(QProcess::nullDevice());
        // Asked to end rather than killed, it removes its lock file and socket.
        lie(m_serveur, SIGTERM);
        m_serveur.start(programme("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"),
                                            QStringLiteral("%1x%2x24").arg(taille.width()).arg(taille.height()),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                            // No key repeats of its own: on a loaded machine xdotool's
                                            // release can come later than the repeat's delay, and "21"
                                            // typed would read "221".
                                            QStringLiteral("-r"), QStringLiteral("-ardelay"), QStringLiteral("60000")});
        if (!m_serveur.waitForStarted(30000))
            return echec(m_serveur.errorString().toUtf8());
        QByteArray numero;
        while (!numero.endsWith('\n') && m_serveur.waitForReadyRead(30000))
            numero += m_serveur.readAllStandardOutput();
        if (!numero.endsWith('\n'))
            return echec("Xvfb gave no display");

        m_environnement = QProcessEnvironment::systemEnvironment();
        m_environnement.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(numero.trimmed()));
        m_environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_environnement.insert(QStringLiteral("QUABRELIS_ESSAI_X"), QStringLiteral("1"));
        if (!gestionnaire)
            return true;
        m_gestionnaire.setProcessEnvironment(m_environnement);
        m_gestionnaire.setStandardErrorFile(QProcess::nullDevice());
        lie(m_gestionnaire, SIGTERM);
        // openbox runs its start-up command once it manages the screen: a window shown before would
        // be framed late, or not at all.
        m_gestionnaire.start(programme("openbox"),
                             {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), QStringLiteral("echo gestionnaire-pret")});
        if (!m_gestionnaire.waitForStarted(30000))
            return echec(m_gestionnaire.errorString().toUtf8());
        QByteArray annonce;
        while (!annonce.contains("gestionnaire-pret\n") && m_gestionnaire.waitForReadyRead(30000))
            annonce += m_gestionnaire.readAllStandardOutput();
        if (!annonce.contains("gestionnaire-pret\n"))
            return echec("openbox did not start: " + annonce);
        return true;
    }

    // The rows of a case of this test program ("cas:ligne", or the case alone when it has no data)
    // that fall to one part of `parts`, dealt out in turn: a long case run by several parent rows,
    // which the suite runs apart, and a row added later to the case still runs. Empty when the listing
    // failed: a parent that finds no row fails rather than skips.
    static QStringList lignesDuCas(const QString &cas, int part, int parts)
    {
        QProcess liste;
        liste.setStandardErrorFile(QProcess::nullDevice());
        lie(liste);
        liste.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-datatags")});
        if (!liste.waitForFinished(Attente))
            liste.kill();
        QStringList lignes;
        int n = 0;
        for (const QString &l : QString::fromUtf8(liste.readAllStandardOutput()).split(u'\n')) {
            // "Classe cas" or "Classe cas ligne"
            const QString reste = l.section(u' ', 1);
            if (reste.section(u' ', 0, 0) != cas)
                continue;
            if (n++ % parts == part)
                lignes << (reste.contains(u' ') ? cas + u':' + reste.section(u' ', 1) : cas);
        }
        return lignes;
    }

    // Runs one case of this test program on the server, all its rows, or one ("cas:ligne"); true
    // when it ran and passed. Each row runs in a child process of its own, one after the other, with
    // `limiteLigne` as Qt Test's limit: a slow row takes nothing from the next one's time, and a row
    // that fails or never ends leaves the next ones to run. When a row did not pass, all its child
    // printed goes to the standard error, and sortie() tells the failed checks.
    bool lanceCas(const QString &cas, int limiteLigne = LimiteLigne) { return lanceCas(QStringList{cas}, limiteLigne); }
    // Several: cases, or rows of the same case; a case named alone runs all its rows (-datatags).
    bool lanceCas(const QStringList &lignes, int limiteLigne = LimiteLigne)
    {
        QStringList toutes;
        for (const QString &l : lignes)
            toutes += l.contains(u':') ? QStringList{l} : lignesDuCas(l, 0, 1);
        if (toutes.isEmpty())
            return refuse("no row of the case " + lignes.join(u' ').toUtf8() + " was listed");
        const int delai = delaiPour(int(toutes.size()), limiteLigne);
        // Qt Test's limit would end this program, case and all, before it says what the case did.
        if (delai + Preparation > limitePropre())
            return refuse(QByteArray::number(toutes.size()) + " rows need " + QByteArray::number((delai + Preparation) / 1000)
                          + " s, more than this program's own limit of " + QByteArray::number(limitePropre() / 1000)
                          + " s (QTEST_FUNCTION_TIMEOUT): run fewer rows in each case");
        m_sortie.clear();
        QByteArray echecs;
        for (const QString &ligne : toutes) {
            QByteArray sortie;
            if (lanceLigne(ligne, limiteLigne, sortie))
                continue;
            echecs += sortie + '\n';
            std::fprintf(stderr, "----- output of the case %s -----\n", qPrintable(ligne));
            std::fwrite(sortie.constData(), 1, size_t(sortie.size()), stderr);
            std::fputs("\n----- end of the case's output -----\n", stderr);
            std::fflush(stderr);
        }
        // The failed checks of all the rows that did not pass, then the last lines of the last of them.
        m_resume = echecs.isEmpty() ? QByteArray() : resume(echecs);
        return echecs.isEmpty();
    }

    // For a failure message, which QTest cuts at a kilobyte: the failed checks of the last case run,
    // each with its place, then its last lines, so much as that room takes. The browser engine's
    // start-up alone would fill it.
    const char *sortie() const { return m_resume.constData(); }
    // All that the children of the last case printed, each row's after a line that names it.
    const QByteArray &sortieComplete() const { return m_sortie; }

    // At most this many bytes in sortie().
    static constexpr int TailleResume = 800;
    const char *erreur() const { return m_erreur.constData(); }

    void arrete()
    {
        for (QProcess *p : {&m_gestionnaire, &m_serveur})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(30000)) {
                    p->kill();
                    p->waitForFinished();
                }
            }
    }

private:
    static QString programme(const char *nom) { return QStandardPaths::findExecutable(QString::fromLatin1(nom)); }

    // One row ("cas:ligne", or a case without data) in a child of its own; true when it passed.
    bool lanceLigne(const QString &ligne, int limiteLigne, QByteArray &sortie)
    {
        QProcess essai;
        lie(essai);
        QProcessEnvironment environnement = m_environnement;
        environnement.insert(QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QString::number(limiteLigne));
        // A row ended by that limit is named by Qt Test's QFATAL line. The stack trace it would add runs
        // a debugger over the program, which takes minutes on a loaded machine: past the wait below.
        environnement.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        // What the X libraries keep to the end is no concern of these cases: the suite's own runs count
        // leaks. Nor is the keyboard library's strndup of the server's key names, which the sanitizer's
        // strndup check reports inside libxkbcommon-x11, outside our code.
        environnement.insert(QStringLiteral("ASAN_OPTIONS"), environnement.value(QStringLiteral("ASAN_OPTIONS"))
                                                                 + QStringLiteral(":detect_leaks=0:intercept_strndup=0"));
        essai.setProcessEnvironment(environnement);
        essai.setProcessChannelMode(QProcess::MergedChannels);
        essai.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-platform"), QStringLiteral("xcb"), ligne});
        const bool fini = essai.waitForFinished(attentePour(limiteLigne));
        if (!fini) {
            essai.kill();
            essai.waitForFinished();
        }
        sortie = "===== " + ligne.toUtf8() + " =====\n" + essai.readAll();
        if (!fini)
            sortie += "\n(the case did not end in time: " + ligne.toUtf8() + ')';
        m_sortie += sortie + '\n';
        // It passed, and it ran (a skip is not a pass).
        const QRegularExpression passe(QStringLiteral("^PASS   : \\w+::%1\\(").arg(QRegularExpression::escape(ligne.section(u':', 0, 0))),
                                       QRegularExpression::MultilineOption);
        return fini && essai.exitStatus() == QProcess::NormalExit && essai.exitCode() == 0
               && passe.match(QString::fromUtf8(sortie)).hasMatch();
    }
    static QByteArray resume(const QByteArray &sortie)
    {
        const auto coupe = [](const QByteArray &ligne) { return ligne.size() > 240 ? ligne.left(237) + "..." : ligne; };
        const QList<QByteArray> lignes = sortie.trimmed().split('\n');
        // A failed check: its FAIL! line, what QCOMPARE adds (Actual, Expected) and its Loc: line. A
        // row ended by its limit: Qt Test's QFATAL line, which names it. A child that outlived its
        // parent's wait: the line that says so, after the row's own name.
        QByteArray echecs;
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            if (!lignes[i].startsWith("FAIL!") && !lignes[i].startsWith("QFATAL")
                && !lignes[i].startsWith("(the case did not end in time"))
                continue;
            QByteArray bloc = coupe(lignes[i]) + '\n';
            for (qsizetype j = i + 1; j < lignes.size() && j <= i + 4 && lignes[j].startsWith("   "); ++j)
                bloc += coupe(lignes[j]) + '\n';
            if (echecs.size() + bloc.size() <= TailleResume / 2)
                echecs += bloc;
        }
        QByteArray fin;
        for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
            const QByteArray ligne = coupe(lignes[i]) + '\n';
            if (echecs.size() + fin.size() + ligne.size() + 8 > TailleResume)
                break;
            fin.prepend(ligne);
        }
        return (echecs + "...\n" + fin).trimmed();
    }
    bool echec(const QByteArray &pourquoi)
    {
        m_erreur = pourquoi;
        return false;
    }
    bool refuse(const QByteArray &pourquoi)
    {
        m_sortie = m_resume = pourquoi;
        std::fprintf(stderr, "%s\n", pourquoi.constData());
        return false;
    }

    QProcess m_serveur;
    QProcess m_gestionnaire;
    QProcessEnvironment m_environnement;
    QByteArray m_sortie;
    QByteArray m_resume;
    QByteArray m_erreur;
};

static_assert(ServeurX::delaiPour(3) + ServeurX::Preparation <= ServeurX::LimiteParent
              && ServeurX::delaiPour(5, ServeurX::LigneCourte) + ServeurX::Preparation <= ServeurX::LimiteParent);

namespace ServeurXLimite {
// Before Qt Test reads them, as it starts: its limit on each row, and no stack trace when a signal
// ends the program. Qt Test's handler of SIGTERM, SIGHUP, SIGABRT (its own limit) and the crashes
// runs a debugger over the program before it lets it end, which takes from seconds to minutes on a
// loaded machine; meanwhile the server, the window manager and the case it started run on, and the
// program outlives the limits around it. Without the trace it ends at once, and they with it.
inline const bool fixee = [] {
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ServeurX::LimiteParent));
    if (qEnvironmentVariableIsEmpty("QTEST_DISABLE_STACK_DUMP"))
        qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    return true;
}();
} // namespace ServeurXLimite

// A person's input through the X server (XTest, by xdotool), for a case that ServeurX runs. Each call
// returns once the server has taken the input and this program has handled what it sent back; a test
// still waits for what the input starts (a posted command, a window to show) with QTRY_*.
namespace EntreeX {

inline bool xdotool(const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    ServeurX::lie(p);
    p.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), arguments);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // The server has made the events before it answers this program's round trip: they are read and
    // delivered by the time sync returns.
    QGuiApplication::sync();
    return ok;
}

// The pointer to a point of the screen, in the screen's own pixels.
inline bool deplace(QPoint ecran)
{
    // --sync waits until the pointer has moved: to where it already stands, it would wait for ever
    // (a second click on the same spot).
    if (QCursor::pos() == ecran)
        return true;
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(ecran.x()),
                    QString::number(ecran.y())});
}

// A click of the left button (1), the middle one (2) or the right one (3) at a point of the screen.
inline bool clique(QPoint ecran, int bouton = 1)
{
    return deplace(ecran) && xdotool({QStringLiteral("click"), QString::number(bouton)});
}

// Keys by their X names, one after the other, as typed: "Tab", "shift+Tab", "Right", "ctrl+a", "4".
inline bool touches(const QStringList &noms)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + noms);
}

// Moves the window whose title is `titre` (a pattern), another program's as well as ours, to a point of
// the screen, as a person drags it; returns once it has moved.
inline bool deplaceFenetre(const QString &titre, QPoint ecran)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), u'^' + titre + u'$', QStringLiteral("windowmove"),
                    QStringLiteral("--sync"), QStringLiteral("%@"), QString::number(ecran.x()),
                    QString::number(ecran.y())});
}

inline bool touche(const QString &nom, int fois = 1)
{
    QStringList noms;
    for (int i = 0; i < fois; ++i)
        noms << nom;
    return touches(noms);
}

} // namespace EntreeX
