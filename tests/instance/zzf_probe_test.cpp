/*
 * Prints what the desk printer's instance and session hold after items are set, for interface
 * versions 100 and 200. Set sends one item through PIC_SetData; Dump then puts the instance's
 * record, private DEVMODE fields and the session's two values of item 12 on one line. Only the
 * attach is asserted: the results of the requests go to standard output and are compared with
 * nothing.
 */
#include <cstdio>
#include <cstring>
#include <vector>
#include "instance/exports/entry_frames.h"
#include "instance/session/session.h"
#include "instance_fixture.h"
#include "mvuict/devmode.h"
namespace {
class Probe : public SampleInstanceTest {};
void Dump(PicHandle* h, const char* what) {
    CPic& pic = *pic::InstanceOf(h);
    const PicDataRecord d = pic.GetDataRecord();
    DriverDevMode dm{};
    int size = 0;
    PIC_GetDevMode(h, &dm, &size);
    const auto& p = dm.Private;
    // A -9 in the output means that the query wrote no value; the return code in brackets behind
    // it tells how the query ended.
    int stored = -9, cur = -9;
    int sr = pic.GetSession().GetStoredValue(12, &stored);
    int cr = pic.GetSession().GetCurrentValue(12, &cur);
    std::printf(
        "%s: q %d ca %d eca %d mt %d cm %d | icm %d w242 %d w216 %d w224 %d w226 %d w230 %d dw232 "
        "%d ss %d | stored12 %d(%d) cur12 %d(%d)\n",
        what, d.Quality.Value, d.ColorAdjust.Value, d.ExtendedColorAdjust.Value, d.MediaType.Value,
        d.ColorMode.Value, p.ColorManagementMode, p.PrivateWord242, p.PrivateWord216,
        p.PrivateWord224, p.PrivateWord226, p.PrivateWord230, p.PrivateDword232, p.SettingSource,
        stored, sr, cur, cr);
}
int Set(PicHandle* h, int id, int value) {
    PicDataRecord r = pic::InstanceOf(h)->GetDataRecord();
    // The copied record can still carry the set-flag of an earlier request, which would be sent
    // again along with the new item.
    for (int i = 1; i <= PIC_ITEM_COUNT; ++i)
        pic::ItemSlot(i, r).SetFlag = 0;
    pic::ItemSlot(id, r).Value = value;
    pic::ItemSlot(id, r).SetFlag = 1;
    char m[PIC_MESSAGE_CHARS];
    return PIC_SetData(h, m, &r);
}
TEST_F(Probe, Fresh) {
    struct Step {
        int id, value;
    };
    // Each inner list gets a new instance, so the third and fourth show whether the detour over
    // 8=2 changes what 8=1 and 10=2 lead to.
    const std::vector<std::vector<Step>> seqs = {
        {{10, 2}},         {{9, 259}},        {{8, 1}, {10, 2}}, {{8, 2}, {8, 1}, {10, 2}},
        {{6, 2}, {10, 2}}, {{7, 1}, {10, 2}},
    };
    for (int version : {100, 200})
        for (const auto& seq : seqs) {
            PicHandle* h = Create(version);
            PicSpecifiesRecord s{};
            ASSERT_EQ(PIC_PrinterSpecifies(h, &s, kDeskPrinter), PIC_OK);
            std::printf("v%d fresh:", version);
            for (const Step& st : seq)
                std::printf(" [%d=%d -> %d]", st.id, st.value, Set(h, st.id, st.value));
            std::printf("\n");
            Dump(h, "  after");
        }
}
TEST_F(Probe, Desk) {
    for (int version : {100, 200}) {
        PicHandle* h = Create(version);
        PicSpecifiesRecord s{};
        ASSERT_EQ(PIC_PrinterSpecifies(h, &s, kDeskPrinter), PIC_OK);
        std::printf("version %d\n", version);
        Dump(h, "attach");
        const PicRangeRecord& rr = pic::InstanceOf(h)->GetRangeRecord();
        std::printf("qualities:");
        for (int i = 0; i < rr.QualityList.Count; ++i)
            std::printf(" %d", rr.Qualities[i].Value);
        std::printf("\n");
        // From here each request starts from the record that the one before it left, unlike the
        // sequences in Fresh.
        std::printf("set q1 -> %d\n", Set(h, 10, 1));
        Dump(h, "q1");
        std::printf("set q2 -> %d\n", Set(h, 10, 2));
        Dump(h, "q2");
        std::printf("set q3 -> %d\n", Set(h, 10, 3));
        Dump(h, "q3");
        std::printf("set mt258 -> %d\n", Set(h, 9, 258));
        Dump(h, "258");
        std::printf("set mt259 -> %d\n", Set(h, 9, 259));
        Dump(h, "259");
        std::printf("set mt257 -> %d\n", Set(h, 9, 257));
        Dump(h, "257");
    }
}
}  // namespace
