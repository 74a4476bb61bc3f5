#pragma once
#include <QString>
#include <optional>

// A dBase table read in its record order, as a database engine's data control walks it: open it
// by folder and table name, stand on the first record, read fields by position, move on.
class TableDBase
{
public:
    enum class PageDeCode { Dos850, Windows1252, Utf8, Latin1 };

    TableDBase() = default;
    ~TableDBase();
    TableDBase(const TableDBase &) = delete;
    TableDBase &operator=(const TableDBase &) = delete;

    // The table file `nomTable` of `dossier` (its name compared without case), on its first
    // record; false when it cannot be opened.
    bool ouvre(const QString &dossier, const QString &nomTable);
    void ferme();

    // Past the last record (at once for an empty table). Deleted records are passed over.
    bool fin() const;
    void suivant();

    // Text of the field at `position` (0 = the first field) of the current record, converted from
    // the table's code page, without the blanks that pad it on the right; nothing when the record
    // or the field cannot be read.
    std::optional<QString> texte(int position) const;

    int nombreChamps() const;
    PageDeCode pageDeCode() const { return m_page; }

    // The table's code page from its language driver byte or its .cpg text, as the library reports
    // it ("LDID/87", "1252", ...): DOS 850 when the table says nothing or names a DOS page.
    static PageDeCode pageDeCodeDe(const char *declaree);
    static QString decode(const char *octets, qsizetype taille, PageDeCode page);

private:
    void avanceSurNonEfface(int depuis);

    void *m_table = nullptr; // the library's handle, kept out of this header
    int m_enregistrement = 0;
    int m_nombre = 0;
    PageDeCode m_page = PageDeCode::Dos850;
};
