// The fixtures give what a settings session needs: a printer whose model can be built, and the
// driver files it names.
#include "instance_fixture.h"

#include <memory>
#include <string>

#include "model/settings/settings_model.h"
#include "platform/modules.h"
#include "platform/spooler.h"
#include "printprops/handle/model_for_printer.h"

namespace {

TEST_F(InstanceModelTest, ThePrinterYieldsAModelThatNamesTheFixturesFiles) {
    Start(SmallModel());
    PutStrings({{1922, "Fine"}});
    platform::UniquePrinter printer(platform::OpenPrinter(kPrinter));
    ASSERT_TRUE(printer);
    std::unique_ptr<CSettingsModel> model(
        printprops::CreateModelForPrinter(nullptr, printer.Get()));
    ASSERT_NE(model, nullptr);
    char path[260] = {};
    ASSERT_EQ(model->GetStringDllPath(path, sizeof path), 1);
    EXPECT_STREQ(path, kStringDllPath);
    ASSERT_EQ(model->GetExtensionDllPath(path, sizeof path), 1);
    EXPECT_STREQ(path, kExtensionDllPath);
    ASSERT_EQ(model->GetVifFilePath(path, sizeof path), 1);
    EXPECT_STREQ(path, kVifPath);

    platform::UniqueModule strings(platform::LoadModuleEx(
        kStringDllPath,
        platform::loadflags::kAsDataFile | platform::loadflags::kWithAlteredSearchPath));
    ASSERT_TRUE(strings);
    char text[16] = {};
    EXPECT_EQ(platform::LoadStringResource(strings.Get(), 1922, text, sizeof text), 4);
    EXPECT_STREQ(text, "Fine");
}

TEST_F(SampleInstanceTest, EveryModelHasItsPrinterAndTheDeskIsTheDefault) {
    std::string name;
    ASSERT_EQ(platform::DefaultPrinterName(&name), platform::kSuccess);
    EXPECT_EQ(name, kDeskPrinter);
    for (const char* printer : {kDeskPrinter, kRollPrinter, kLargePrinter}) {
        platform::UniquePrinter open(platform::OpenPrinter(printer));
        EXPECT_TRUE(open) << printer;
    }
}

}  // namespace
