#pragma once
#include "platform/dialogues.h"

#include <QList>
#include <QStringList>
#include <QVariant>

// Answers queued in advance; every box asked is recorded in order.
class DialoguesScriptes : public Dialogues
{
public:
    enum class Genre { Message, Saisie, Ouvrir, Enregistrer, Bip, PasNote };

    struct Appel {
        Genre genre;
        QString texte; // message text, input prompt, or file dialog title
        QString titre; // as shown: the application's title when none was given
        int boutons = 0;
        int icone = 0;
        QString dossier; // file dialogs: the initial folder
    };

    // Queued answers are taken in order by the next box that asks something (a box with the OK
    // button alone answers OK by itself).
    void repond(int reponse) { m_reponses.append(reponse); }
    void repond(const QString &texte) { m_reponses.append(texte); }

    const QList<Appel> &appels() const { return m_appels; }
    QStringList textes() const;
    qsizetype nombre(Genre g) const;
    void efface() { m_appels.clear(); m_reponses.clear(); m_sansReponse = 0; }
    qsizetype reponsesRestantes() const { return m_reponses.size(); }
    // Questions asked with nothing queued for them (answered Cancel, or "").
    int sansReponse() const { return m_sansReponse; }
    bool occupe() const { return m_occupe; }

    int message(const QString &texte, int boutons, int icone, const QString &titre) override;
    QString saisie(const QString &invite, const QString &titre, const QString &defaut) override;
    QString ouvrirFichier(const OptionsFichier &options) override;
    QString enregistrerFichier(const OptionsFichier &options) override;
    // A queued text answers the not-graded prompt; a queued button closes it without a choice.
    std::optional<QString> elevePasNote() override;
    void bip() override;
    void pointeurOccupe(bool occupe) override { m_occupe = occupe; }

private:
    QString prochainTexte();
    QList<Appel> m_appels;
    QList<QVariant> m_reponses;
    int m_sansReponse = 0;
    bool m_occupe = false;
};
