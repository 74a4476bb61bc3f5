#pragma once
// The files the pupil-list imports read, written as their programs write them: an older class
// file, and the administration's pupil table. Shared by the import tests and the fuzz seeds.
#include "shell/importliste.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <shapefil.h>

// The older layout: block 1 (fields 0..39 of every line), then block 2 (fields 40..51), cut
// after `nombre` values.
inline QByteArray encodeAncienne(const ImportListe::TableAncienne &t, int nombre = 52 * 52)
{
    QByteArray o;
    int n = 0;
    for (int bloc = 0; bloc < 2; ++bloc)
        for (int l = 0; l < 52; ++l)
            for (int f = bloc ? 40 : 0; f < (bloc ? 52 : 40); ++f)
                if (n++ < nombre)
                    Stockage::ajouter(o, t(l, f));
    return o;
}

// The GEP pupil table, written with the dBase library: an id, the surname, the first name.
// Each record gives its raw bytes; `effaces` are marked deleted.
inline QString tableGep(const QString &dossier, const char *pageDeCode, const QList<QByteArrayList> &enregistrements,
                        const QList<int> &effaces = {}, int champs = 3)
{
    const QByteArray chemin = QFile::encodeName(dossier + QStringLiteral("/F_ELE.DBF"));
    DBFHandle h = DBFCreateEx(chemin.constData(), pageDeCode);
    DBFAddField(h, "ELENOET", FTString, 8, 0);
    if (champs > 1)
        DBFAddField(h, "NOM", FTString, 30, 0);
    if (champs > 2)
        DBFAddField(h, "PRENOM", FTString, 30, 0);
    for (int i = 0; i < enregistrements.size(); ++i) {
        DBFWriteStringAttribute(h, i, 0, QByteArray::number(1000 + i).constData());
        for (int c = 1; c < champs; ++c)
            DBFWriteStringAttribute(h, i, c, enregistrements[i].value(c - 1).constData());
        if (effaces.contains(i))
            DBFMarkRecordDeleted(h, i, 1);
    }
    DBFClose(h);
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("F_ELE.dbf"), QStringLiteral("F_ELE.DBF")}, QDir::Files);
    return fichiers.isEmpty() ? QString() : dossier + u'/' + fichiers.first();
}
