// One token of a JSON text: its kind, character range, member count and enclosing token.
#pragma once

#include "platform/CObject.h"

enum
{
    JSON_UNDEFINED = 0,
    JSON_OBJECT = 1,
    JSON_ARRAY = 2,
    JSON_STRING = 3,
    JSON_PRIMITIVE = 4,
};

class CJsonToken final : public CObject
{
public:
    int m_nType = JSON_UNDEFINED;
    // Offset of the first character: the bracket of a container, the character after the opening
    // quote of a string, the first character of a primitive.
    int m_nStart = -1;
    // Offset just past the token; -1 while a container is open.
    int m_nEnd = -1;
    // Keys of an object, items of an array, 1 for a key string with its value.
    int m_nSize = 0;
    // Index of the enclosing token (for a value after ":", its key), -1 at the top.
    int m_nParent = -1;
};
