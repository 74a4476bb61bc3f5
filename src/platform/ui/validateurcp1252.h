#pragma once
#include <QValidator>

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
