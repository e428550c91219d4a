/*
 * Appends a string once a linear search finds no equal one.
 */
#include "CStringArray.h"

#include <algorithm>

void AddUniqueString(CStringArray& list, const CString& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.Add(item);
}
