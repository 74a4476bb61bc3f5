#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QRadioButton;

// Asked when a letter was typed in a mark box: absent, excused, not handed in, or back to the mark.
class frmElevePasNote : public QDialog
{
    Q_OBJECT
public:
    explicit frmElevePasNote(QWidget *parent = nullptr);

    // Shown modally: the text the mark box gets, or nothing when no choice was made.
    static std::optional<QString> demande(QWidget *parent);

    QRadioButton *optElevePasNote(int i) const { return m_options[size_t(i)]; }
    // The text of the choice ticked: "Abst(e)", "Excus.", "D.N.R." or "" (back to the mark).
    std::optional<QString> choix() const;

private:
    void valider();
    std::array<QRadioButton *, 4> m_options{};
};
