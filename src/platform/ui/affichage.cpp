/*
 * Turns twips and stored colours into Qt units and sets up the application's look.
 * prepareApplication sets the default font and its substitutes, installs a single application-wide
 * filter that lets Enter click the focused push button, and loads Qt's French translations.
 * policeQuiTient shrinks a font until a set of texts fits, and ajusteTexte applies that to a
 * label.
 */
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>
#include <algorithm>
#include <cmath>

namespace {

// Enter presses the button that has the focus, in every window: Qt does it only for the buttons
// of a dialog that may become its default one.
class EntreeSurBouton : public QObject
{
public:
    using QObject::QObject;

protected:
    // Installed on the application, so it sees every object's events. Only key presses on an
    // enabled, visible push button are taken, and taking one stops the key there.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // Any modifier other than the keypad one lets the key pass, so Shift+Enter is left to the
        // widget.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *b = qobject_cast<QPushButton *>(o);
        // Keys go to the widget that has the focus.
        if (!b || !b->isEnabled() || !b->isVisible())
            return false;
        b->click();
        return true;
    }
};

} // namespace

namespace Affichage {

// Rounds to the nearest pixel at 15 twips each: 1440 twips give 96 pixels, 7 give 0 and 8 give 1.
int pixels(int twips)
{
    return static_cast<int>(std::lround(twips / double(TwipsParPixel)));
}

QRect rectangle(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(pixels(gauche), pixels(haut), pixels(largeur), pixels(hauteur));
}

QColor couleur(quint32 c)
{
    // System colour constants take the current palette's colour; any other value is split into its
    // red, green and blue parts.
    if (c == CouleursVB::FondFenetre)
        return QGuiApplication::palette().color(QPalette::Base);
    if (c == CouleursVB::TexteFenetre)
        return QGuiApplication::palette().color(QPalette::Text);
    if (c == CouleursVB::FaceBouton)
        return QGuiApplication::palette().color(QPalette::Button);
    if (c == CouleursVB::TexteFenetre)
        return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(CouleursVB::rouge(c), CouleursVB::vert(c), CouleursVB::bleu(c));
}

bool prepareApplication()
{
    // Liberation Sans and Arimo share Arial's widths, close to those the layouts were measured with.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    QGuiApplication::setFont(police);
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The object name marks the filter, so calling this again installs no second one. Without a
    // QApplication, no filter is installed.
    if (app && !app->findChild<QObject *>(QStringLiteral("entreeSurBouton"), Qt::FindDirectChildrenOnly)) {
        auto *filtre = new EntreeSurBouton(app);
        filtre->setObjectName(QStringLiteral("entreeSurBouton"));
        app->installEventFilter(filtre);
    }

    // Qt's own French: dates in its dialogs, and the texts of its buttons, menus and file dialogs.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Returns true at the first catalogue loaded and installed, so qtbase_fr is tried only when
    // qt_fr fails. A translator that fails is deleted.
    for (const char *nom : {"qt_fr", "qtbase_fr"}) {
        auto *traduction = new QTranslator(QCoreApplication::instance());
        if (traduction->load(QString::fromLatin1(nom), dossier) && QCoreApplication::installTranslator(traduction))
            return true;
        delete traduction;
    }
    return false;
}

QFont policeQuiTient(QFont police, const QStringList &textes, int largeur, int minimum)
{
    const auto plusLarge = [&textes](const QFont &f) {
        const QFontMetrics mesures(f);
        int l = 0;
        for (const QString &t : textes)
            l = std::max(l, mesures.horizontalAdvance(t));
        return l;
    };
    // QFontInfo gives the size actually resolved, even for a font set in points. Fixing that size
    // in pixels lets the loop step down one pixel at a time.
    int taille = QFontInfo(police).pixelSize();
    police.setPixelSize(taille);
    // Stops at minimum even if still too wide: 11 pixels with a minimum of 8 tries at most 11, 10,
    // 9 and 8.
    while (taille > minimum && plusLarge(police) > largeur)
        police.setPixelSize(--taille);
    return police;
}

void ajusteTexte(QLabel *l, QFont police, Qt::Alignment alignement, int marge)
{
    const int largeur = l->contentsRect().width() - 2 * l->margin() - marge;
    police = policeQuiTient(police, {l->text()}, largeur, 8);
    l->setFont(police);
    // Only the horizontal part is replaced; the vertical alignment is kept.
    if (QFontMetrics(police).horizontalAdvance(l->text()) > largeur)
        alignement = (alignement & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    l->setAlignment(alignement);
}

} // namespace Affichage
