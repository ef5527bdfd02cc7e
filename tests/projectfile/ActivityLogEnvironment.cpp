#include "core/ActivityLog.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The process-wide activity log opens once, below the data home of its first
// use. Opened here below a folder that lasts the whole run, it is the same
// file for every test, so a test that reads the log finds its own entries
// whichever test wrote the first one.
class ActivityLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_folder = std::make_unique<CTempFolder>("tsl-log");
        CScopedEnvironment environment;
        environment.Set("XDG_DATA_HOME", m_folder->Path().c_str());
        GetActivityLog();
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<CTempFolder> m_folder;
};

[[maybe_unused]] ::testing::Environment* const kLogEnvironment
    = ::testing::AddGlobalTestEnvironment(new ActivityLogEnvironment);

} // namespace
