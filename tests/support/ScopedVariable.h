// Sets or clears an environment variable for the scope (and the programs started in it), then puts
// the old value back, also when a failed assertion ends the test early.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        Set(value);
    }
    ~ScopedVariable() { Set(m_old); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

// PATH with folder searched first, for a scope that puts stand-in programs there.
inline std::string PathWithFirst(const std::string& folder)
{
    const char* path = std::getenv("PATH");
    return path ? folder + ":" + path : folder;
}
