// The page's states for undo and redo, and which of them is on disk.
#pragma once

#include "host/document/PageDocument.h"

#include <cstddef>
#include <vector>

class EditHistory
{
public:
    // The history starts at `saved`, the page as it is on disk (or will be when first saved).
    explicit EditHistory(PageDocument saved);

    const PageDocument& Current() const { return m_states[m_at]; }
    // A new step after the current one; the steps that could be redone are dropped.
    void Record(PageDocument after);

    bool CanUndo() const { return m_at > 0; }
    bool CanRedo() const { return m_at + 1 < m_states.size(); }
    // Step back or forward; nothing happens when there is no such step.
    void Undo();
    void Redo();

    // True when the current state is not the one last saved, also after undoing past a save.
    bool IsModified() const { return m_at != m_saved; }
    void MarkSaved() { m_saved = m_at; }

private:
    static constexpr size_t kNever = static_cast<size_t>(-1);
    std::vector<PageDocument> m_states;
    size_t m_at = 0;
    size_t m_saved = 0;
};
