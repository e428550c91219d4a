// A studio page on the real module, in a scratch folder, for tests of the window logic without a
// display.
#pragma once

#include "support/BuildHost.h"
#include "support/ScratchFolder.h"

#include "host/studio/StudioPage.h"

#include <gtest/gtest.h>

class StudioPageTest : public testing::Test
{
protected:
    std::string Path(const std::string& name) const { return (m_scratch.Path() / name).string(); }

    ScratchFolder m_scratch;
    Host m_host{BuildHostOptions()};
};
