/*
 * Scripted implementation of the dialog interface. Each call appends an Appel to m_appels. The
 * calls that ask something then take the oldest answer from m_reponses, and m_sansReponse counts
 * every question that found the queue empty. efface resets all three, so a script queues its
 * answers, runs, and then reads appels, textes or nombre.
 */
#include "platform/dialoguesscriptes.h"

#include <algorithm>

QStringList DialoguesScriptes::textes() const
{
    QStringList r;
    for (const Appel &a : m_appels)
        r << a.texte;
    return r;
}

qsizetype DialoguesScriptes::nombre(Genre g) const
{
    return std::count_if(m_appels.cbegin(), m_appels.cend(), [g](const Appel &a) { return a.genre == g; });
}

std::optional<QString> DialoguesScriptes::elevePasNote()
{
    m_appels.append({Genre::PasNote, {}, {}, 0, 0, {}});
    if (m_reponses.isEmpty()) {
        ++m_sansReponse;
        return std::nullopt;
    }
    // A queued button number is still taken from the queue, but it yields no text, so the prompt
    // closes without a choice.
    const QVariant r = m_reponses.takeFirst();
    if (r.typeId() == QMetaType::QString)
        return r.toString();
    return std::nullopt;
}

int DialoguesScriptes::message(const QString &texte, int boutons, int icone, const QString &titre)
{
    m_appels.append({Genre::Message, texte, titreOuApplication(titre), boutons, icone, {}});
    const int jeu = boutons & 7;
    if (jeu == OK)
        return ReponseOK; // one button: nothing to choose, nothing taken from the queue
    if (!m_reponses.isEmpty())
        return m_reponses.takeFirst().toInt();
    ++m_sansReponse;
    return jeu == OuiNon ? Non : Annuler;
}

QString DialoguesScriptes::prochainTexte()
{
    if (m_reponses.isEmpty()) {
        ++m_sansReponse;
        return QString();
    }
    // A queued button number comes back as its digits, so 6 gives "6".
    return m_reponses.takeFirst().toString();
}

QString DialoguesScriptes::saisie(const QString &invite, const QString &titre, const QString &)
{
    m_appels.append({Genre::Saisie, invite, titreOuApplication(titre), 0, 0, {}});
    return prochainTexte();
}

QString DialoguesScriptes::ouvrirFichier(const OptionsFichier &options)
{
    m_appels.append({Genre::Ouvrir, options.titre, options.titre, 0, 0, options.dossierInitial});
    return prochainTexte();
}

QString DialoguesScriptes::enregistrerFichier(const OptionsFichier &options)
{
    m_appels.append({Genre::Enregistrer, options.titre, options.titre, 0, 0, options.dossierInitial});
    return prochainTexte();
}

void DialoguesScriptes::bip()
{
    m_appels.append({Genre::Bip, {}, {}, 0, 0, {}});
}
