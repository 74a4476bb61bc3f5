#pragma once

// A group of option buttons as the dialogs keep them while hidden: one selected at a time, and
// selecting the one already selected runs nothing.
class GroupeOptions
{
public:
    explicit GroupeOptions(int initial = 0) : m_choisi(initial) {}

    int choisi() const { return m_choisi; }
    bool estChoisi(int i) const { return m_choisi == i; }

    // Runs the click handling when the selection changes; true then.
    template <typename Clic>
    bool selectionne(int i, Clic &&clic)
    {
        if (i == m_choisi)
            return false;
        m_choisi = i;
        clic(i);
        return true;
    }

    // Back to the design state, without handling.
    void remet(int i) { m_choisi = i; }

private:
    int m_choisi;
};
