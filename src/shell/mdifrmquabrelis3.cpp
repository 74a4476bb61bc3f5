/*
 * Builds the main window: the school year is computed first, then the title is set and the size is
 * converted through Affichage. An MDI area in the button-face colour fills it before the classes
 * folder is made.
 */
#include "shell/mdifrmquabrelis3.h"
#include "common/modquabrelis3.h"
#include "platform/affichage.h"
#include "platform/couleursvb.h"

#include <QMdiArea>

mdifrmQuabrelis3::mdifrmQuabrelis3(QWidget *parent)
    : QMainWindow(parent)
{
    // Initialize: the school year; Load: the classes folder.
    modQuabrelis3::CalculeAnneeScolaire();
    setWindowTitle(QStringLiteral("Quabrelis"));
    resize(Affichage::pixels(8880), Affichage::pixels(5400));
    auto *zone = new QMdiArea(this);
    zone->setBackground(Affichage::couleur(CouleursVB::FaceBouton));
    setCentralWidget(zone);
    modQuabrelis3::CreeDossierClasses();
}
