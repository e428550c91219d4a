// Root of the framework's object classes: only a virtual destructor, so derived objects can be
// deleted through a base pointer.
#pragma once

class CObject
{
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;
};
