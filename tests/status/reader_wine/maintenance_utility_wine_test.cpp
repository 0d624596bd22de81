// The maintenance utility over the sample desk model's installed utility and transform
// libraries: every operation succeeds for a named printer, and the transform copies its text.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/settings/settings_model.h"
#include "status/maintenance/maintenance_utility.h"

namespace {

constexpr char kPrinter[] = "MV Desk 100 Office";
constexpr char kModel[] = "MV Desk 100";

TEST(MaintenanceUtilityWineTest, RunsAnOperationThroughTheUtilityLibrary) {
    DriverDevMode devMode{};
    CSettingsModel model(&devMode, kPrinter, kModel);
    CMaintenanceUtility utility(&model);
    EXPECT_EQ(utility.RunMaintenanceUtility(2), 0);  // UtCleanHead
    EXPECT_EQ(utility.RunMaintenanceUtility(4), 1);  // no operation of that type
}

TEST(MaintenanceUtilityWineTest, SizesThenConvertsThroughTheTransformLibrary) {
    DriverDevMode devMode{};
    CSettingsModel model(&devMode, kPrinter, kModel);
    CMaintenanceUtility utility(&model);
    const char input[] = "@BDC PS\r\nRESPONSE";
    const auto needed = static_cast<std::int32_t>(sizeof input);  // the text and its NUL

    std::int32_t size = 0;
    ASSERT_EQ(utility.TransformPrinterFile(input, nullptr, &size), 2);
    EXPECT_EQ(size, needed);

    std::vector<char> output(static_cast<std::size_t>(size), 'x');
    ASSERT_EQ(utility.TransformPrinterFile(input, output.data(), &size), 0);
    EXPECT_EQ(size, needed);
    EXPECT_EQ(std::string(output.data()), input);
}

}  // namespace
