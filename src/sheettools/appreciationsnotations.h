#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class FeuilleNotes;

// The appreciations window without its window: one pupil's appreciations of the three terms, the
// marks and averages beside them, the pupil list, and the four lines of the class appreciation.
// It works on the sheet as it is at every moment: what the teacher types goes into the sheet's
// appreciation boxes at once, and everything shown is read again from the sheet whenever the
// sheet changes, so that no stale text can ever go back over it.
class AppreciationsNotations : public QObject
{
    Q_OBJECT
public:
    explicit AppreciationsNotations(FeuilleNotes &feuille, QObject *parent = nullptr);

    inline static const QString TitreDepart = QStringLiteral("Quabrelis - Appréciations ");
    inline static const QString LegendeDepart = QStringLiteral("Appréciations");
    inline static const QString LegendeResultatsDepart = QStringLiteral("Les résultats de l'élève");
    static constexpr int HauteurSansClasse = 4300; // twips
    static constexpr int HauteurAvecClasse = 6075;
    static constexpr int LimiteAppreciation = 150;

    bool sansFeuille() const { return !m_feuille; }

    // The window's load: the pupil list, then its first pupil.
    void Charge();
    // Everything read again from the sheet: the term, the list, the pupil shown and the class lines.
    void Relit();

    // The pupil list: surname, two blanks, first name of each row with both names, and their rows.
    const QStringList &liste() const { return m_liste; }
    const QVector<int> &lignes() const { return m_lignes; }
    int positionAffichee() const { return int(m_lignes.indexOf(m_ligne)); } // -1: not in the list
    int ligneAffichee() const { return m_ligne; }
    int trimestre() const { return m_trimestre; }

    void ChoixEleve(int ligne);
    void ChoisitDansListe(int position);
    void EleveSuivant();
    void ElevePrecedent();

    // The three term boxes: u = 1..3.
    const QString &appreciation(int u) const { return m_appreciations[size_t(u - 1)]; }
    bool appreciationVisible(int u) const { return u <= m_trimestre; }
    bool appreciationLectureSeule(int u) const { return u < m_trimestre; }
    // Typed in the shown term's box: into the sheet at once.
    void SaisitAppreciation(const QString &texte);
    // A key typed in a term box, before the box takes it: false when refused (beep given).
    bool ToucheAppreciation(int u, int cle, const QString &texte);
    // A key released in a term box.
    void RelacheAppreciation();

    QString titre() const { return m_titre; }
    QString legendeAppreciation() const { return m_legende; }
    QString legendeResultats() const { return m_legendeResultats; }
    // lblNotesAppreciations 0..17.
    const QString &libelle(int i) const { return m_libelles[size_t(i)]; }
    bool libelleGras(int i) const { return m_gras[size_t(i)]; }

    // The class appreciation frame.
    void OuvreClasse();
    void FermeClasse();
    bool classeVisible() const { return m_classeVisible; }
    int hauteur() const { return m_classeVisible ? HauteurAvecClasse : HauteurSansClasse; }
    const QString &ligneClasse(int i) const { return m_lignesClasse[size_t(i)]; }
    void SaisitLigneClasse(int i, const QString &texte);
    int longueurMaxLigne(int i) const { return m_longueurMax[size_t(i)]; } // 0: none
    struct ToucheLigne {
        bool refusee = false;
        int focusVers = -1; // the class line that takes the focus after the key, -1: none
    };
    ToucheLigne ToucheLigneClasse(int i, int cle, const QString &texte);
    // A key released in class line i: the line that takes the focus, or -1.
    int RelacheLigneClasse(int i, int cle) const;

signals:
    // What is shown changed: the window shows it again.
    void changement();
    // The class closed: the window goes.
    void feuilleFermee();

private:
    void lit();
    void demandeRelecture();
    
    void ecrit(int controle, int index, const QString &texte);

    QPointer<FeuilleNotes> m_feuille;
    int m_trimestre = 1;
    int m_ligne = 0;
    QString m_nomAffiche, m_prenomAffiche;
    QStringList m_liste;
    QVector<int> m_lignes;
    std::array<QString, 3> m_appreciations;
    QString m_titre = TitreDepart;
    QString m_legende = LegendeDepart;
    QString m_legendeResultats = LegendeResultatsDepart;
    std::array<QString, 18> m_libelles;
    std::array<bool, 18> m_gras{};
    bool m_classeVisible = false;
    std::array<QString, 4> m_lignesClasse;
    std::array<int, 4> m_longueurMax{};
    bool m_ecritureEnCours = false;
    bool m_relectureDemandee = false;
};
