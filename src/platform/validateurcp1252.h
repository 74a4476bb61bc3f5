#pragma once
#include <QValidator>

// Refuses, typed or pasted, what the class file could not store.
class ValidateurCp1252 : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &texte, int &position) const override;
};
