/*
 * Builds the frameless, modal term chooser. Its four bold buttons are placed from twip coordinates
 * through Affichage, and each one closes the dialog with its own result code. The dialog is then
 * centred on the primary screen. choisit runs a new chooser and returns that code.
 */
#include "dialogs/ui/frmchoixtrimestre.h"
#include "platform/ui/affichage.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

frmChoixTrimestre::frmChoixTrimestre(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmChoixTrimestre"));
    setModal(true);
    setFixedSize(Affichage::pixels(3495), Affichage::pixels(3495));

    struct Bouton {
        const char *texte;
        int gauche, haut;
    };
    static const Bouton boutons[4] = {{"Premier trimestre", 500, 120},
                                      {"Deuxième trimestre", 500, 1080},
                                      {"Troisième trimestre", 500, 2040},
                                      {"Annuler", 480, 2880}};
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);
    police.setBold(true);
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(boutons[i].texte), this);
        b->setObjectName(QStringLiteral("cmdChoixtrimestre%1").arg(i));
        b->setGeometry(Affichage::rectangle(boutons[i].gauche, boutons[i].haut, 2295, 495));
        b->setFont(police);
        b->setAutoDefault(false);
        // Terms 1 to 3 for the first three buttons, 0 for "Annuler".
        const int choix = i < 3 ? i + 1 : 0;
        // done(choix) makes exec return this button's code, 1 to 3 or 0.
        connect(b, &QPushButton::clicked, this, [this, choix] {
            hide();
            done(choix);
        });
        m_boutons[i] = b;
    }

    // Without a primary screen the dialog keeps its default position.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

int frmChoixTrimestre::choisit(QWidget *parent)
{
    frmChoixTrimestre fenetre(parent);
    return fenetre.exec();
}
