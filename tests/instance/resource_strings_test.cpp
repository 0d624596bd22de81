// The driver's string DLL as the session reads it: loading, freeing, and texts by id.
#include <string>

#include "instance/session/resource_strings.h"
#include "instance_fixture.h"

namespace {

using sessionstatus::kBadArgument;
using sessionstatus::kNoModel;
using sessionstatus::kNoStringDll;
using sessionstatus::kNotAvailable;
using sessionstatus::kOk;

class ResourceStringsTest : public InstanceModelTest {};

TEST_F(ResourceStringsTest, LoadsOneDllAndFreesIt) {
    CResourceStrings strings;
    EXPECT_EQ(strings.Load(nullptr), kBadArgument);
    EXPECT_EQ(strings.Load("C:\\WINDOWS\\system32\\NONE.dll"), kNoStringDll);
    EXPECT_FALSE(strings.IsLoaded());
    ASSERT_EQ(strings.Load(kStringDllPath), kOk);
    EXPECT_EQ(strings.Load(kStringDllPath), kNotAvailable);
    EXPECT_EQ(platform::sim::OpenHandles().size(), 1u);
    EXPECT_EQ(strings.Free(), kOk);
    EXPECT_FALSE(strings.IsLoaded());
    EXPECT_TRUE(platform::sim::OpenHandles().empty());
    EXPECT_EQ(strings.Free(), kOk);
    // Freed, it loads again; the destructor frees what is loaded.
    EXPECT_EQ(strings.Load(kStringDllPath), kOk);
}

TEST_F(ResourceStringsTest, TextsComeByIdAndAsOneLine) {
    const std::string longText(5000, 'x');
    PutStrings({{3544, "First line\nsecond\nthird"}, {7, longText}});
    CResourceStrings strings;
    std::string text = "old";
    EXPECT_EQ(strings.LoadText(text, 3544), kNoModel);
    ASSERT_EQ(strings.Load(kStringDllPath), kOk);

    EXPECT_EQ(strings.LoadText(text, 3544), kOk);
    EXPECT_EQ(text, "First line\nsecond\nthird");
    EXPECT_EQ(strings.LoadTextOneLine(text, 3544, 0), kOk);
    EXPECT_EQ(text, "First line second third");
    // An id without a string is an empty text; a long one is cut to 4,095 characters.
    EXPECT_EQ(strings.LoadText(text, 9999), kOk);
    EXPECT_EQ(text, "");
    EXPECT_EQ(strings.LoadText(text, 7), kOk);
    EXPECT_EQ(text, std::string(4095, 'x'));
}

}  // namespace
