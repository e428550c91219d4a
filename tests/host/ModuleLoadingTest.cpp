// The module file as the host finds it: missing, not loadable, or without its exports.
#include "HostFixture.h"

TEST_F(HostTest, AModuleThatCannotBeUsedIsNamedAndNothingIsWritten)
{
    // Longer than an ELF header, so the loader reads it as one.
    Write(Path("text.tqx64"), std::string(100, 'x'));
    struct Case
    {
        std::string module;
        std::string message;
    } cases[] = {
        {Path("absent.tqx64"), "module file not found: " + Path("absent.tqx64")},
        {BRINDLE_NO_EXPORTS_MODULE,
         std::string("the module ") + BRINDLE_NO_EXPORTS_MODULE +
             " does not export CreateExtensionObject, DeleteExtensionObject, GetToolbarBitmap, "
             "CTesseraExtension::StoreBreakpointData, CTesseraExtension::GetFamilyName, "
             "CTesseraExtension::GetFontAwesomeFileName, CTesseraExtension::GetIconFontFileName, "
             "CTesseraExtension::GetIconFontMap"},
        {Path("text.tqx64"),
         "cannot load the module " + Path("text.tqx64") + ": " + Path("text.tqx64") + ": invalid ELF header"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.module);
        ProgramRun run = RunBrindle({"new", Path("page.brindle"), "--module", c.module});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "brindle: " + c.message + "\n");
        EXPECT_FALSE(Exists(Path("page.brindle")));
    }
}
