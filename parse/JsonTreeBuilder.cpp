#include "XmlDocument.h"

#include "parse/JsonChild.h"
#include "parse/TextView.h"

namespace
{
std::u16string_view TokenText(std::u16string_view text, const CJsonToken& token)
{
    return text.substr(static_cast<size_t>(token.m_nStart),
                       static_cast<size_t>(token.m_nEnd - token.m_nStart));
}

// One object or array under construction; what a recursive builder would keep on its stack.
struct Container
{
    int nIndex;
    int nCount;
    CXmlElement* pElement;
    // Members or items in all.
    int nSize;
    bool bObject;
    // Tokens taken by the members or items built so far.
    int nConsumed = 0;
    // Members or items begun.
    int nBegun = 0;
    // Object: whether the member begun last still waits for its value, and where that goes.
    bool bValueNext = false;
    CXmlElement* pValueTarget = nullptr;
    // Array: the item name.
    std::u16string_view itemName = {};
};

// Builds the recursive shape with a stack of open containers, so that nesting depth costs heap
// memory rather than call stack. A container that meets a nested one pushes it and is resumed with
// the tokens the nested one took.
class CJsonTreeBuilder
{
public:
    CJsonTreeBuilder(std::u16string_view text, const std::vector<CJsonToken>& tokens)
        : m_text(text), m_tokens(tokens)
    {
    }

    int Build(int nIndex, int nCount, CXmlElement* pElement)
    {
        int nTaken = 0;
        if (BuildScalar(nIndex, nCount, pElement, nTaken))
            return nTaken;
        Push(nIndex, nCount, pElement);
        for (;;)
        {
            Container& top = m_stack.back();
            if (!(top.bObject ? ContinueObject(top) : ContinueArray(top)))
                continue; // a nested container is on top now
            nTaken = top.nConsumed + 1;
            m_stack.pop_back();
            if (m_stack.empty())
                return nTaken;
            m_stack.back().nConsumed += nTaken;
        }
    }

private:
    // Builds a scalar, or nothing for a count of 0 or an index beyond the last token (a key without
    // a value), and sets the tokens taken; false for a container.
    bool BuildScalar(int nIndex, int nCount, CXmlElement* pElement, int& nTaken) const
    {
        nTaken = 0;
        if (nCount == 0 || nIndex < 0 || static_cast<size_t>(nIndex) >= m_tokens.size())
            return true;
        const CJsonToken& token = m_tokens[static_cast<size_t>(nIndex)];
        switch (token.m_nType)
        {
        case JSON_PRIMITIVE:
            if (token.m_nSize == 0 && pElement)
                pElement->m_strValue = CString(TokenText(m_text, token));
            nTaken = 1;
            return true;
        case JSON_STRING:
            if (pElement)
                (token.m_nSize == 0 ? pElement->m_strValue : pElement->m_strName) =
                    CString(TokenText(m_text, token));
            nTaken = 1;
            return true;
        case JSON_OBJECT:
        case JSON_ARRAY:
            return false;
        default:
            return true;
        }
    }

    // May move the containers on the stack.
    void Push(int nIndex, int nCount, CXmlElement* pElement)
    {
        const CJsonToken& token = m_tokens[static_cast<size_t>(nIndex)];
        Container& container = m_stack.emplace_back(Container{.nIndex = nIndex,
                                                              .nCount = nCount,
                                                              .pElement = pElement,
                                                              .nSize = token.m_nSize,
                                                              .bObject = token.m_nType == JSON_OBJECT});
        if (!container.bObject)
        {
            const int nParent = token.m_nParent;
            container.itemName =
                nParent != -1 && m_tokens[static_cast<size_t>(nParent)].m_nType == JSON_STRING
                    ? TrimmedView(TokenText(m_text, m_tokens[static_cast<size_t>(nParent)]))
                    : std::u16string_view(u"unknown");
        }
    }

    bool IsArray(int nIndex) const
    {
        return nIndex >= 0 && static_cast<size_t>(nIndex) < m_tokens.size() &&
               m_tokens[static_cast<size_t>(nIndex)].m_nType == JSON_ARRAY;
    }

    // A member whose value is an array: the key builds nothing and the array's items join the object
    // itself. Any other member becomes a child named by its key that holds the value. Goes on until
    // the object is done (true) or it has pushed a nested container (false).
    bool ContinueObject(Container& object)
    {
        for (;;)
        {
            int nTaken = 0;
            if (!object.bValueNext)
            {
                if (object.nBegun == object.nSize)
                    return true;
                ++object.nBegun;
                const int nKey = object.nIndex + 1 + object.nConsumed;
                CXmlElement* pKeyTarget = nullptr;
                if (IsArray(nKey + 1))
                    object.pValueTarget = object.pElement;
                else
                    pKeyTarget = object.pValueTarget = AppendJsonChild(object.pElement, {});
                object.bValueNext = true;
                if (!BuildScalar(nKey, object.nCount - object.nConsumed, pKeyTarget, nTaken))
                    return PushNested(nKey, object.nCount - object.nConsumed, pKeyTarget);
                object.nConsumed += nTaken;
            }
            const int nValue = object.nIndex + 1 + object.nConsumed;
            object.bValueNext = false;
            if (!BuildScalar(nValue, object.nCount - object.nConsumed, object.pValueTarget, nTaken))
                return PushNested(nValue, object.nCount - object.nConsumed, object.pValueTarget);
            object.nConsumed += nTaken;
        }
    }

    bool ContinueArray(Container& array)
    {
        while (array.nBegun < array.nSize)
        {
            ++array.nBegun;
            const int nItem = array.nIndex + 1 + array.nConsumed;
            CXmlElement* pItem = AppendJsonChild(array.pElement, array.itemName);
            int nTaken = 0;
            if (!BuildScalar(nItem, array.nCount - array.nConsumed, pItem, nTaken))
                return PushNested(nItem, array.nCount - array.nConsumed, pItem);
            array.nConsumed += nTaken;
        }
        return true;
    }

    bool PushNested(int nIndex, int nCount, CXmlElement* pElement)
    {
        Push(nIndex, nCount, pElement);
        return false;
    }

    std::u16string_view m_text;
    const std::vector<CJsonToken>& m_tokens;
    std::vector<Container> m_stack;
};
} // namespace

int CXmlDocument::BuildJsonTree(const CString& strText, const std::vector<CJsonToken>& tokens, int nIndex,
                                int nCount, CXmlElement* pElement)
{
    return CJsonTreeBuilder(strText.View(), tokens).Build(nIndex, nCount, pElement);
}
