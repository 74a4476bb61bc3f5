#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>
#include <cmath>

namespace Affichage {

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

    // Qt's own French: dates in its dialogs, and the texts of its buttons, menus and file dialogs.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *nom : {"qt_fr", "qtbase_fr"}) {
        auto *traduction = new QTranslator(QCoreApplication::instance());
        if (traduction->load(QString::fromLatin1(nom), dossier) && QCoreApplication::installTranslator(traduction))
            return true;
        delete traduction;
    }
    return false;
}

} // namespace Affichage
