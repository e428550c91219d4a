// A loadable file that offers only the two text exports of a module, so the host's message for
// missing exports can be seen.
#include <cstdint>

extern "C"
{
    __attribute__((visibility("default"))) int GetDescription(char16_t*, std::uint32_t)
    {
        return 0;
    }
    __attribute__((visibility("default"))) int GetToolbarText(char16_t*, std::uint32_t)
    {
        return 0;
    }
}
