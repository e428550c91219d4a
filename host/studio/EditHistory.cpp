#include "EditHistory.h"

EditHistory::EditHistory(PageDocument saved)
{
    m_states.push_back(std::move(saved));
}

void EditHistory::Record(PageDocument after)
{
    m_states.resize(m_at + 1);
    // The saved state was among the dropped steps: no step leads back to it any more.
    if (m_saved != kNever && m_saved > m_at)
        m_saved = kNever;
    m_states.push_back(std::move(after));
    ++m_at;
}

void EditHistory::Undo()
{
    if (CanUndo())
        --m_at;
}

void EditHistory::Redo()
{
    if (CanRedo())
        ++m_at;
}
