#include "XmlDocument.h"

#include "parse/TextView.h"

namespace
{
std::u16string_view TokenText(std::u16string_view text, const CJsonToken& token)
{
    return text.substr(static_cast<size_t>(token.m_nStart),
                       static_cast<size_t>(token.m_nEnd - token.m_nStart));
}

// Elements come from the arena when there is one; otherwise they are made with new and owned by
// the list they join.
CXmlElement* AppendChild(CElementArena* pArena, CXmlElement* pParent, std::u16string_view name)
{
    if (!pParent)
        return nullptr;
    CXmlElement* pChild = pArena ? pArena->New() : new CXmlElement;
    if (!name.empty())
        pChild->m_strName.SetString(name);
    pChild->m_pParent = pParent;
    pParent->m_listChildren.push_back(pChild);
    return pChild;
}

// One object or array under construction; what a recursive builder would keep on its stack.
struct Container
{
    int nIndex;
    int nCount;
    CXmlElement* pElement;
    int nConsumed = 0;
    int nMembersDone = 0;
    // Object: 0 before a member's key, 1 after it, 2 after its value. Array: 0 before an item, 1 after it.
    int nStep = 0;
    // Object: where the member's value goes. Array: the item name.
    CXmlElement* pValueTarget = nullptr;
    std::u16string_view itemName = {};
};

class CJsonTreeBuilder
{
public:
    CJsonTreeBuilder(std::u16string_view text, const std::vector<CJsonToken>& tokens, CElementArena* pArena)
        : m_text(text), m_tokens(tokens), m_pArena(pArena)
    {
    }

    int Build(int nIndex, int nCount, CXmlElement* pElement)
    {
        Enter(nIndex, nCount, pElement);
        while (!m_stack.empty())
        {
            if (m_tokens[static_cast<size_t>(m_stack.back().nIndex)].m_nType == JSON_OBJECT)
                ContinueObject();
            else
                ContinueArray();
        }
        return m_nResult;
    }

private:
    // Builds a scalar at once, sets the result and returns true, or pushes a container that sets
    // the result when done and returns false. A push may move the containers on the stack.
    bool Enter(int nIndex, int nCount, CXmlElement* pElement)
    {
        m_nResult = 0;
        // Beyond the last token (a key without a value) there is nothing to build.
        if (nCount == 0 || nIndex < 0 || static_cast<size_t>(nIndex) >= m_tokens.size())
            return true;
        const CJsonToken& token = m_tokens[static_cast<size_t>(nIndex)];
        switch (token.m_nType)
        {
        case JSON_PRIMITIVE:
            if (token.m_nSize == 0 && pElement)
                pElement->m_strValue.SetString(TokenText(m_text, token));
            m_nResult = 1;
            break;
        case JSON_STRING:
            if (pElement)
                (token.m_nSize == 0 ? pElement->m_strValue : pElement->m_strName)
                    .SetString(TokenText(m_text, token));
            m_nResult = 1;
            break;
        case JSON_OBJECT:
            ReserveChildren(pElement, token);
            m_stack.push_back({.nIndex = nIndex, .nCount = nCount, .pElement = pElement});
            return false;
        case JSON_ARRAY:
        {
            ReserveChildren(pElement, token);
            Container array{.nIndex = nIndex, .nCount = nCount, .pElement = pElement};
            const int nParent = token.m_nParent;
            array.itemName = nParent != -1 && m_tokens[static_cast<size_t>(nParent)].m_nType == JSON_STRING
                                 ? TrimmedView(TokenText(m_text, m_tokens[static_cast<size_t>(nParent)]))
                                 : std::u16string_view(u"unknown");
            m_stack.push_back(array);
            return false;
        }
        default:
            break;
        }
        return true;
    }

    // Each member or item usually makes one child. Only an empty list is sized, so that arrays
    // joining one object one after another still grow it geometrically.
    static void ReserveChildren(CXmlElement* pElement, const CJsonToken& token)
    {
        if (pElement && pElement->m_listChildren.empty() && token.m_nSize > 0)
            pElement->m_listChildren.reserve(static_cast<size_t>(token.m_nSize));
    }

    bool IsArray(int nIndex) const
    {
        return nIndex >= 0 && static_cast<size_t>(nIndex) < m_tokens.size() &&
               m_tokens[static_cast<size_t>(nIndex)].m_nType == JSON_ARRAY;
    }

    // A member whose value is an array: the key builds nothing and the array's items join the object
    // itself. Any other member becomes a child named by its key that holds the value. Scalars are
    // built on the spot; a nested container is pushed and this object goes on once it is done.
    void ContinueObject()
    {
        Container& object = m_stack.back();
        for (;;)
        {
            const int nNext = object.nIndex + 1 + object.nConsumed;
            switch (object.nStep)
            {
            case 0:
            {
                if (object.nMembersDone == m_tokens[static_cast<size_t>(object.nIndex)].m_nSize)
                {
                    Finish();
                    return;
                }
                CXmlElement* pKeyTarget = nullptr;
                if (IsArray(nNext + 1))
                    object.pValueTarget = object.pElement;
                else
                    pKeyTarget = object.pValueTarget = AppendChild(m_pArena, object.pElement, {});
                object.nStep = 1;
                if (!Enter(nNext, object.nCount - object.nConsumed, pKeyTarget))
                    return;
                break;
            }
            case 1:
                object.nConsumed += m_nResult;
                object.nStep = 2;
                if (!Enter(nNext + m_nResult, object.nCount - object.nConsumed, object.pValueTarget))
                    return;
                break;
            default:
                object.nConsumed += m_nResult;
                ++object.nMembersDone;
                object.nStep = 0;
                break;
            }
        }
    }

    void ContinueArray()
    {
        Container& array = m_stack.back();
        for (;;)
        {
            if (array.nStep == 1)
            {
                array.nConsumed += m_nResult;
                ++array.nMembersDone;
            }
            if (array.nMembersDone == m_tokens[static_cast<size_t>(array.nIndex)].m_nSize)
            {
                Finish();
                return;
            }
            array.nStep = 1;
            const int nNext = array.nIndex + 1 + array.nConsumed;
            if (!Enter(nNext, array.nCount - array.nConsumed,
                       AppendChild(m_pArena, array.pElement, array.itemName)))
                return;
        }
    }

    void Finish()
    {
        m_nResult = m_stack.back().nConsumed + 1;
        m_stack.pop_back();
    }

    std::u16string_view m_text;
    const std::vector<CJsonToken>& m_tokens;
    CElementArena* m_pArena;
    std::vector<Container> m_stack;
    // Tokens taken by the value last built.
    int m_nResult = 0;
};
} // namespace

int CXmlDocument::BuildJsonTree(const CString& strText, const std::vector<CJsonToken>& tokens, int nIndex,
                                int nCount, CXmlElement* pElement)
{
    return CJsonTreeBuilder(strText.View(), tokens, nullptr).Build(nIndex, nCount, pElement);
}

void CXmlDocument::BuildJsonRoot(std::u16string_view text, const std::vector<CJsonToken>& tokens)
{
    CJsonTreeBuilder(text, tokens, &m_arena).Build(0, static_cast<int>(tokens.size()), &m_root);
}
