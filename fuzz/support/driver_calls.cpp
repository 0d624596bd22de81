#include "support/driver_calls.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace fuzzing {
namespace {

// A buffer that a record points at. Either its size comes from a count (and an element size)
// that a first pass with the pointer null writes into the record, or it is fixed.
struct Buffer {
    std::size_t pointer = 0;  // offset of the pointer field
    std::optional<std::size_t> count;
    std::size_t countBytes = 4;              // width of the count and element-size fields
    std::optional<std::size_t> elementSize;  // offset of the element size the pass writes
    std::size_t fixedElement = 1;            // element size when the record has no field
    std::size_t fixedSize = 0;               // without a count: the buffer's bytes
};

struct Shape {
    enum Kind { kNotOffered, kValue, kVariable, kRecord } kind = kNotOffered;
    std::size_t size = 0;
    bool header = false;  // begins with a DataRecordHeader {1, size}
    std::optional<Buffer> buffer;
    bool jobStruct = false;  // a JobStructRequestRecord
};

// An operation the command does not offer gets a record of this size anyway, so that a
// command that reads it reads caller memory.
constexpr std::size_t kUnofferedSize = 64;
// Of the eight values of a choice byte, the one that departs from what a careful caller does;
// an input that ends reads 0, the careful choice.
constexpr std::size_t kNowAndThen = 7;
// Lists larger than this are not fetched: nothing the sample models offer comes near it.
constexpr std::size_t kMaxListBytes = 1 << 20;

Shape MakeShape(Shape::Kind kind, std::size_t size = 0, bool header = false) {
    Shape shape;
    shape.kind = kind;
    shape.size = size;
    shape.header = header;
    return shape;
}
Shape None() { return MakeShape(Shape::kNotOffered); }
Shape Value() { return MakeShape(Shape::kValue); }
Shape Variable(std::size_t size) { return MakeShape(Shape::kVariable, size); }
template <typename Record>
Shape Plain() {
    return MakeShape(Shape::kRecord, sizeof(Record));
}
template <typename Record>
Shape WithHeader(std::size_t size = sizeof(Record)) {
    return MakeShape(Shape::kRecord, size, true);
}
Shape WithBuffer(Shape shape, Buffer buffer) {
    shape.buffer = buffer;
    return shape;
}

// A list whose count and element size the first pass writes, each countBytes wide.
Buffer CountedList(std::size_t pointer, std::size_t count, std::size_t elementSize,
                   std::size_t countBytes) {
    Buffer buffer;
    buffer.pointer = pointer;
    buffer.count = count;
    buffer.countBytes = countBytes;
    buffer.elementSize = elementSize;
    return buffer;
}
// A list of elements of a fixed size whose count the first pass writes.
Buffer FixedList(std::size_t pointer, std::size_t count, std::size_t countBytes,
                 std::size_t element) {
    Buffer buffer;
    buffer.pointer = pointer;
    buffer.count = count;
    buffer.countBytes = countBytes;
    buffer.fixedElement = element;
    return buffer;
}
Buffer FixedBuffer(std::size_t pointer, std::size_t size) {
    Buffer buffer;
    buffer.pointer = pointer;
    buffer.fixedSize = size;
    return buffer;
}

Shape ValueList() {
    return WithBuffer(
        Plain<ValueListRecord>(),
        CountedList(offsetof(ValueListRecord, Values), offsetof(ValueListRecord, Count),
                    offsetof(ValueListRecord, ElementSize), 2));
}

struct Command {
    int dataId;
    Shape set;
    Shape get;
    Shape range;
};

// What each operation of each data id takes, as mvdd.h and the command headers give it.
std::vector<Command> MakeCommands() {
    const Shape int16 = Variable(sizeof(std::int16_t));
    return {
        {MVDD_ID_COPIES, Value(), int16, int16},
        {MVDD_ID_ORIENTATION, Value(), int16, None()},
        {MVDD_ID_PAPER_SIZE16, Plain<PaperSize16SetRecord>(), Plain<PaperSize16Record>(),
         WithBuffer(Plain<PaperLimits16Record>(),
                    FixedList(offsetof(PaperLimits16Record, PaperIds),
                              offsetof(PaperLimits16Record, Count), 2, sizeof(std::uint16_t)))},
        {MVDD_ID_PAPER_SOURCE, Value(), int16, ValueList()},
        {MVDD_ID_COLOR, None(), int16, int16},
        {MVDD_ID_MEDIA_TYPE, None(), int16, ValueList()},
        {MVDD_ID_MEDIA_ITEM, Plain<MediaItemRecord>(), Plain<MediaItemRecord>(), int16},
        {MVDD_ID_OUTPUT_SWITCH, Value(), int16, int16},
        // The set reads the first two fields only.
        {MVDD_ID_MEDIA_TYPE_ITEM, Variable(offsetof(MediaTypeItemRecord, Reserved)),
         Plain<MediaTypeItemRecord>(),
         WithBuffer(Plain<MediaTypeItemListRecord>(),
                    CountedList(offsetof(MediaTypeItemListRecord, Values),
                                offsetof(MediaTypeItemListRecord, Count),
                                offsetof(MediaTypeItemListRecord, ElementSize), 2))},
        {MVDD_ID_PRINT_MODE, Value(), int16, ValueList()},
        {MVDD_ID_PAPER_SIZE, WithHeader<PaperSizeSetRecord>(), WithHeader<PaperSizeRecord>(),
         WithBuffer(WithHeader<PaperLimitsRecord>(),
                    FixedList(offsetof(PaperLimitsRecord, PaperIds),
                              offsetof(PaperLimitsRecord, Count), 4, sizeof(std::uint16_t)))},
        {MVDD_ID_OUTPUT_SWITCH_PAIR, WithHeader<OutputSwitchRecord>(),
         WithHeader<OutputSwitchRecord>(), WithHeader<OutputSwitchRecord>()},
        {MVDD_ID_LAYOUT_OPTION, WithHeader<LayoutOptionRecord>(), WithHeader<LayoutOptionRecord>(),
         WithHeader<LayoutOptionRecord>()},
        {MVDD_ID_PAGE_FLAG128, Value(), int16, int16},
        {MVDD_ID_MEDIA_OPTION_FLAG, Value(), int16, int16},
        // The command writes the header itself.
        {MVDD_ID_DISPLAY_STRING, None(),
         WithBuffer(Plain<DisplayStringRecord>(),
                    FixedList(offsetof(DisplayStringRecord, Text),
                              offsetof(DisplayStringRecord, Capacity), 4, 1)),
         None()},
        {MVDD_ID_PRINTER_INFO, None(),
         WithBuffer(
             Plain<PrinterInfoRecord>(),
             FixedBuffer(offsetof(PrinterInfoRecord, DiskRevision), MVDD_DISK_REVISION_SIZE)),
         None()},
        {MVDD_ID_COLOR_MANAGEMENT_FLAG, Value(), int16, int16},
        {MVDD_ID_PAPER_MARGIN_KIND, Value(), int16, int16},
        {MVDD_ID_PAPER_MARGIN, None(), WithHeader<PaperMarginRecord>(), None()},
        {MVDD_ID_INK_SET, None(), Plain<InkSetInfoRecord>(), None()},
        {MVDD_ID_MEDIA_TYPE_LIST, None(), None(),
         WithBuffer(WithHeader<MediaLevelListRecord>(),
                    FixedList(offsetof(MediaLevelListRecord, Entries),
                              offsetof(MediaLevelListRecord, Count), 4, sizeof(MediaLevelEntry)))},
        {MVDD_ID_MULTI_PAGE, WithHeader<MultiPageRecord>(), WithHeader<MultiPageRecord>(),
         WithHeader<MultiPageRecord>()},
        {MVDD_ID_POSTER, WithHeader<PosterRecord>(), WithHeader<PosterRecord>(),
         WithHeader<PosterRecord>()},
        {MVDD_ID_PAGE_GEOMETRY, None(), WithHeader<PageGeometryRecord>(), None()},
        {MVDD_ID_FEATURE_FLAGS, None(), Plain<FeatureFlagsRecord>(), None()},
        {MVDD_ID_JOB_STRUCT, None(),
         [] {
             Shape shape = WithHeader<JobStructRequestRecord>();
             shape.jobStruct = true;
             return shape;
         }(),
         WithHeader<JobStructKindsRecord>()},
        // The set reads the header and the mode.
        {MVDD_ID_PRINT_MODE_RECORD,
         WithHeader<PrintModeRecord>(offsetof(PrintModeRecord, PrintMode)),
         WithHeader<PrintModeRecord>(),
         WithBuffer(WithHeader<PrintModeMediaListRecord>(),
                    CountedList(offsetof(PrintModeMediaListRecord, Values),
                                offsetof(PrintModeMediaListRecord, Count),
                                offsetof(PrintModeMediaListRecord, ElementSize), 4))},
        {MVDD_ID_COLOR_MANAGEMENT_MODE, WithHeader<ColorManagementModeRecord>(),
         WithHeader<ColorManagementModeRecord>(),
         WithBuffer(WithHeader<ColorManagementModeListRecord>(),
                    CountedList(offsetof(ColorManagementModeListRecord, Values),
                                offsetof(ColorManagementModeListRecord, Count),
                                offsetof(ColorManagementModeListRecord, ElementSize), 4))},
        {MVDD_ID_COLOR_MODE, None(), Variable(sizeof(std::int32_t)), ValueList()},
    };
}

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = MakeCommands();
    return commands;
}

const Shape& ShapeOf(int dataId, DataCall call) {
    static const Shape unknown = None();
    for (const Command& command : Commands()) {
        if (command.dataId != dataId) continue;
        switch (call) {
            case DataCall::kSet:
                return command.set;
            case DataCall::kGet:
                return command.get;
            case DataCall::kRange:
                return command.range;
        }
    }
    return unknown;
}

int Call(DriverRecord& record, int dataId, DataCall call, void* data) {
    switch (call) {
        case DataCall::kSet:
            return MVDD_SetData(record.Context(), dataId, data);
        case DataCall::kGet:
            return MVDD_GetData(record.Context(), dataId, data);
        case DataCall::kRange:
            break;
    }
    return MVDD_GetRange(record.Context(), dataId, data);
}

void PutPointer(std::uint8_t* record, std::size_t offset, void* pointer) {
    std::memcpy(record + offset, &pointer, sizeof pointer);
}
void* GetPointer(const std::uint8_t* record, std::size_t offset) {
    void* pointer = nullptr;
    std::memcpy(&pointer, record + offset, sizeof pointer);
    return pointer;
}
// A count or element size the library wrote; a negative one counts as none.
std::size_t GetCount(const std::uint8_t* record, std::size_t offset, std::size_t width) {
    if (width == 2) {
        std::uint16_t value = 0;
        std::memcpy(&value, record + offset, sizeof value);
        return value;
    }
    std::int32_t value = 0;
    std::memcpy(&value, record + offset, sizeof value);
    return value < 0 ? 0 : static_cast<std::size_t>(value);
}

// The job-structure request: the kind and operation from the input, and for a release one of
// the structures this record built, or null.
int CallJobStruct(DriverRecord& record, CallerBuffer& bytes, FuzzInput& input) {
    auto* request = reinterpret_cast<JobStructRequestRecord*>(bytes.Data());
    // A kind or operation just outside the offered ones now and then.
    request->Kind = static_cast<std::int32_t>(input.Pick(4));
    request->Operation = static_cast<std::int32_t>(input.Pick(4));
    request->Structure = nullptr;
    // Without a state block a built structure is the caller's with no way to release it.
    if (request->Operation == MVDD_JOB_OP_BUILD && !record.KeepsState()) return MVDD_OK;
    if (request->Operation == MVDD_JOB_OP_RELEASE) request->Structure = record.built[input.Pick(3)];
    const int kind = request->Kind;
    const int operation = request->Operation;
    void* const structure = request->Structure;
    const int result = Call(record, MVDD_ID_JOB_STRUCT, DataCall::kGet, request);
    if (result != MVDD_OK || kind > MVDD_JOB_PATH) return result;
    if (operation == MVDD_JOB_OP_BUILD) record.built[kind] = request->Structure;
    if (operation == MVDD_JOB_OP_RELEASE) {
        for (void*& held : record.built) {
            if (held == structure) held = nullptr;
        }
    }
    return result;
}

}  // namespace

DriverRecord::DriverRecord(const SampleModel& model, std::int16_t headerSize)
    : headerSize_(headerSize), bytes_(static_cast<std::size_t>(headerSize) + MVDD_DEVMODE_SIZE) {
    DriverDataContext* context = Context();
    context->HeaderSize = headerSize;
    std::memcpy(context->ModelName, model.modelName.data(),
                std::min(model.modelName.size(), sizeof context->ModelName));
    std::memcpy(DevMode()->dmDeviceName, model.printerName.data(),
                std::min(model.printerName.size(), sizeof DevMode()->dmDeviceName));
    MVDD_Open(context);
}

DriverRecord::~DriverRecord() { MVDD_Close(Context()); }

DriverDataContext* DriverRecord::Context() const {
    return reinterpret_cast<DriverDataContext*>(bytes_.Data());
}

DriverDevMode* DriverRecord::DevMode() const {
    return reinterpret_cast<DriverDevMode*>(bytes_.Data() + headerSize_);
}

bool DriverRecord::LoadDefaults() { return MVDD_GetOrgDevMode(Context(), DevMode()) == 1; }

const std::vector<int>& DataIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> list;
        for (const Command& command : Commands())
            list.push_back(command.dataId);
        return list;
    }();
    return ids;
}

int CallDriverData(DriverRecord& record, int dataId, DataCall call, FuzzInput& input) {
    const Shape& shape = ShapeOf(dataId, call);
    if (shape.kind == Shape::kValue) {
        return Call(record, dataId, call, MVDD_VALUE(input.I16()));
    }
    const std::size_t size = shape.kind == Shape::kNotOffered ? kUnofferedSize : shape.size;
    CallerBuffer bytes(size);
    input.Fill(bytes.Data(), size);
    // Mostly the header the record must carry; now and then whatever the input gave.
    if (shape.header && input.Pick(8) != kNowAndThen) {
        const DataRecordHeader header{1, static_cast<std::int32_t>(size)};
        std::memcpy(bytes.Data(), &header, sizeof header);
    }
    if (shape.jobStruct) return CallJobStruct(record, bytes, input);
    if (!shape.buffer) return Call(record, dataId, call, bytes.Data());

    const Buffer& buffer = *shape.buffer;
    PutPointer(bytes.Data(), buffer.pointer, nullptr);
    if (!buffer.count) {
        // A fixed buffer, or null where the record allows it.
        std::optional<CallerBuffer> target;
        if (input.Pick(8) != kNowAndThen) {
            target.emplace(buffer.fixedSize, 0xA5);
            PutPointer(bytes.Data(), buffer.pointer, target->Data());
        }
        return Call(record, dataId, call, bytes.Data());
    }
    // The first pass learns the size; the second gets exactly that much room.
    const int first = Call(record, dataId, call, bytes.Data());
    if (first != MVDD_OK || input.Pick(8) == kNowAndThen) return first;
    const std::size_t count = GetCount(bytes.Data(), *buffer.count, buffer.countBytes);
    const std::size_t element = buffer.elementSize
                                    ? GetCount(bytes.Data(), *buffer.elementSize, buffer.countBytes)
                                    : buffer.fixedElement;
    if (count * element > kMaxListBytes) return first;
    CallerBuffer target(count * element, 0xA5);
    PutPointer(bytes.Data(), buffer.pointer, target.Data());
    const int second = Call(record, dataId, call, bytes.Data());
    if (GetPointer(bytes.Data(), buffer.pointer) != target.Data()) {
        // The pointer is the caller's: a call that replaces it hands back memory nobody owns.
        std::fprintf(stderr, "data id %d replaced the caller's list pointer\n", dataId);
        std::abort();
    }
    return second;
}

}  // namespace fuzzing
