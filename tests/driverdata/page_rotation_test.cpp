// How the page lies on the sheet: the rotation code and its three tests, for the layouts that
// decide them, with the page size given directly in dots.
#include <cstdint>
#include <memory>

#include "command_fixture.h"
#include "driverdata/job/page_rotation.h"
#include "model/devmode/devmode_flags.h"

namespace {

sample::CfgModel PlainModel() {
    sample::CfgModel model;
    model.inkSets.push_back(sample::InkSet({1, 2, 3, 4}));
    model.sources = {sample::Source(7, 1)};
    model.papers = {sample::Paper(9, 2976, 4209, 0xFFFFFFFFu)};
    model.mediaTypes = {sample::MediaType(257, 1, 0xFFFFFFFFu)};
    model.media = {sample::Media(1, 257, 0xFFFFFFFFu, cfg::MediaColorModes::kMode1)};
    return model;
}

enum class Sides { kOne, kLeft, kTop, kBooklet };

struct Case {
    int orientation;  // dmOrientation
    int multiPage;
    Sides sides;
    bool turned180;  // PrivateFlags352 page rotation
    bool narrow;     // the adjusted page is narrower than long
    int selection;
    int code;
    int selectedSideFlipped;
};

class PageRotationTest : public DriverCommandTest, public testing::WithParamInterface<Case> {
  protected:
    void Arrange(const Case& c) {
        devMode()->dmOrientation = static_cast<std::int16_t>(c.orientation);
        priv().MultiPage = static_cast<std::int16_t>(c.multiPage);
        devMode()->dmDuplex = c.sides == Sides::kOne ? 1 : 2;
        priv().DuplexOptions = c.sides == Sides::kBooklet ? devmode::DuplexOptions::kBooklet : 0;
        priv().DuplexStyle = c.sides == Sides::kTop ? 2 : 0;
        priv().PrivateFlags352 = c.turned180 ? devmode::PrivateFlags352::kPageRotation : 0;
        // Margins and the private rectangle agree, so the adjusted page is the physical one.
        for (int i = 0; i < 4; ++i) {
            priv().PhysicalPageMargins[i] = 30;
            priv().PrivateRect728[i] = 30;
        }
        priv().PhysicalPageWidth = c.narrow ? 4960 : 7016;
        priv().PhysicalPageLength = c.narrow ? 7016 : 4960;
    }
};

TEST_P(PageRotationTest, CodeAndTests) {
    const Case& c = GetParam();
    Start(PlainModel());
    Arrange(c);
    CSettingsModel& model = view();
    const int code = pagerotation::GetRotationCode(model, c.selection);
    EXPECT_EQ(code, c.code);
    // Lies across the sheet when the portrait and two-up bits agree.
    const bool across = ((c.code & 1) != 0) == ((c.code & 2) != 0);
    EXPECT_EQ(pagerotation::IsPageRotated(model, c.selection), across ? 1 : 0);
    EXPECT_EQ(pagerotation::IsSheetFlipped(model, c.selection), (c.code & 8) != 0 ? 1 : 0);
    EXPECT_EQ(pagerotation::IsSelectedSideFlipped(model, c.selection), c.selectedSideFlipped);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageRotationTest,
    testing::Values(
        // One-sided portrait: portrait and narrow; the selected side is not flipped (p != t).
        Case{1, 1, Sides::kOne, false, true, 0, 0x5, 0},
        Case{1, 1, Sides::kOne, false, true, 1, 0x5, 0},
        // Landscape on a wide page: nothing set, across the sheet.
        Case{2, 1, Sides::kOne, false, false, 0, 0x0, 0},
        // Selection 1 without top binding: landscape equals "not top", so the side flips.
        Case{2, 1, Sides::kLeft, false, false, 1, 0x8, 1},
        Case{2, 1, Sides::kTop, false, false, 1, 0x0, 0},
        // Turned by 180 degrees flips the sheet, unless the selected side flips it back.
        Case{2, 1, Sides::kTop, true, false, 1, 0x8, 0},
        Case{2, 1, Sides::kLeft, true, false, 1, 0x0, 1},
        Case{1, 1, Sides::kOne, true, true, 0, 0xD, 0},
        // Portrait with top binding on selection 1: p equals t.
        Case{1, 1, Sides::kTop, false, true, 1, 0xD, 1},
        // Booklet: the two-up bit, and the selected side flips on a narrow page.
        Case{1, 1, Sides::kBooklet, false, true, 1, 0xF, 1},
        Case{1, 1, Sides::kBooklet, true, true, 1, 0x7, 1},
        Case{1, 1, Sides::kBooklet, false, false, 1, 0x3, 0},
        Case{1, 1, Sides::kBooklet, false, true, 0, 0x7, 0},
        // Two pages a sheet: (p equals w) differs from t.
        Case{1, 2, Sides::kOne, false, false, 1, 0x3, 0},
        Case{2, 2, Sides::kOne, false, false, 1, 0xA, 1},
        Case{2, 2, Sides::kTop, false, false, 1, 0x2, 0},
        Case{1, 2, Sides::kTop, false, true, 1, 0x7, 0},
        Case{1, 2, Sides::kLeft, false, true, 1, 0xF, 1}));

}  // namespace
