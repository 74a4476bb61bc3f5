#pragma once
#include <QPlainTextEdit>
#include <QValidator>

class QComboBox;
class QLineEdit;

// Refuses, typed or pasted, what the class file could not store; a one-line box also refuses
// control characters (a pasted tab or line break), which its file line cannot hold either.
class ValidateurCp1252 : public QValidator
{
public:
    explicit ValidateurCp1252(QObject *parent = nullptr, bool uneLigne = true)
        : QValidator(parent)
        , m_uneLigne(uneLigne)
    {
    }
    State validate(QString &texte, int &position) const override;

private:
    bool m_uneLigne;
};

// The text rule of a one-line box that writes to a file (a line edit, or an editable combo's line):
// a key typing a character the file cannot hold does nothing; a paste, a drop or a middle click
// goes in cleaned (Cp1252::nettoieCollage) and one message, titled `titre`, names what was left out.
void appliqueRegleTexte(QLineEdit *boite, const QString &titre);
void appliqueRegleTexte(QComboBox *boite, const QString &titre);

// The wheel changes a combo box only while it has the focus: a pointer passing over it changes nothing.
void moletteAvecFocus(QComboBox *boite);

// A text box under the same rule: multi-line keeps the line breaks of a paste, one-line makes them blanks.
class BoiteTexteCp1252 : public QPlainTextEdit
{
public:
    BoiteTexteCp1252(bool uneLigne, const QString &titre, QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    bool m_uneLigne;
    QString m_titre;
};
