/*
 * Carries out one status exchange with the printer, from loading the library to a parsed record.
 * OpenStatusChannel, ReadStatusReply and ParseStatusReply run in that order, each leaving in
 * members what the next one needs: the connection and channel, then the reply buffer and its
 * length. Variable-sized data is fetched in two calls, one for the size and one for the bytes. The
 * destructor undoes whatever was reached.
 */
#include "status/reader/printer_status.h"

#include <cstring>
#include <span>

#include "foundation/text/safe_string.h"
#include "platform/debug.h"
#include "status/reply_blocks.h"
#include "status/reply_parsers.h"

namespace {

// The order mirrors the ordinals: kOpen is 201 and kRead, index 6, is 207. kUnused203 only keeps
// the later entries in place, so removing it would shift every following call to the wrong
// function.
enum EntryIndex { kOpen, kClose, kUnused203, kListChannels, kOpenChannel, kCloseChannel, kRead };

// The cast checks nothing: Function must be the type belonging to the index, and the caller tests
// the entry for null first.
template <typename Function>
Function Entry(const platform::ProcAddress (&entries)[bidi::kEntryCount], EntryIndex index) {
    return reinterpret_cast<Function>(entries[index]);
}

bool IsPreferredChannel(std::uint32_t id) {
    return id == 0x10000005u || id == 0x10000003u || id == 4u;
}

const char* BidiErrorName(std::int32_t code) {
    static const char* const kNames[] = {
        "RJER_PORT",          "RJER_PRINTER",    "RJER_NOTFOUND",
        "RJER_BUFFERSIZE",    "RJER_NOTSUPPORT", "RJER_CHANNELNOTSUPPORT",
        "RJER_HANDLE",        "RJER_BUFFERFULL", "RJER_TIMEOUT",
        "RJER_USERCANCEL",    "RJER_NOTBLOCK",   "RJER_INVALIDOPTIONDATA",
        "RJER_INITIALIZE",    "RJER_OPTION",     "RJER_PARAMETER",
        "RJER_COMMUNICATION", "RJER_BUSY",       "RJER_INVALIDDEV"};
    // Code -1 is the first name, so -4 gives index 3, RJER_BUFFERSIZE. Zero, positive codes and
    // those below -18 get the general text.
    if (code <= -1 && code >= -18) return kNames[-code - 1];
    return "Status Error";
}

// A fixed block freed on every path out of the channel choice.
struct FixedBlock {
    // The allocation can fail; users test data for null.
    explicit FixedBlock(std::size_t bytes) : data(platform::AllocateFixed(bytes)) {}
    FixedBlock(const FixedBlock&) = delete;
    FixedBlock& operator=(const FixedBlock&) = delete;
    ~FixedBlock() { platform::FreeFixed(data); }
    void* data;
};

}  // namespace

// Opens nothing yet. The layout is copied into a block of the reader's own, so the caller's record
// need not outlive this call; without that block ParseStatusReply answers -1.
CPrinterStatus::CPrinterStatus(const char* modelName, const char* printerName,
                               const InkLayoutRecord& inkLayout)
    : PrinterName{},
      ModelName{},
      ReadPosition(0),
      RecordArea(nullptr),
      ReplyLength(0),
      ReplyBuffer(nullptr),
      ReplyForm(0),
      InkLayout(nullptr),
      StatusRecord{},
      Channel(0),
      MonitorModule(platform::kNoModule),
      Connection(nullptr),
      ChannelEntry{},
      EntryPoints{} {
    if (modelName != nullptr) SafeCopy(ModelName, sizeof ModelName, modelName);
    if (printerName != nullptr) SafeCopy(PrinterName, sizeof PrinterName, printerName);
    InkLayout = platform::AllocateMovable(sizeof(InkLayoutRecord));
    if (void* copy = platform::LockBlock(InkLayout)) {
        std::memcpy(copy, &inkLayout, sizeof inkLayout);
        platform::UnlockBlock(InkLayout);
    }
    // The zeros set above are not enough, because the not-reported marks of MiValue and PaperPath
    // are 255.
    status::InitStatusRecord(StatusRecord);
}

// The channel is closed before its connection, and the library is unloaded last because both close
// functions live in it.
CPrinterStatus::~CPrinterStatus() {
    if (ReplyBuffer != nullptr) platform::FreeBlock(ReplyBuffer);
    if (InkLayout != nullptr) platform::FreeBlock(InkLayout);
    status::FreeStatusBlocks(StatusRecord);
    // Channel holds the raw result of the open call, so a negative error code can be stored there
    // and must not be closed.
    if (Channel > 0 && EntryPoints[kCloseChannel] != nullptr) {
        Entry<bidi::BidiCloseChannel>(EntryPoints, kCloseChannel)(Connection, Channel);
    }
    if (Connection != nullptr && EntryPoints[kClose] != nullptr) {
        Entry<bidi::BidiClose>(EntryPoints, kClose)(Connection);
    }
    if (MonitorModule != platform::kNoModule) platform::FreeModule(MonitorModule);
}

// The library is loaded once per reader; later calls find the module and answer 1 at once.
int CPrinterStatus::LoadBidiLibrary() {
    if (MonitorModule == platform::kNoModule) {
        MonitorModule = platform::LoadModule(bidi::kLibraryName);
        if (MonitorModule == platform::kNoModule) {
            for (auto& entry : EntryPoints) {
                entry = nullptr;
            }
            return 0;
        }
        for (int i = 0; i < bidi::kEntryCount; ++i) {
            EntryPoints[i] = platform::FindProcByOrdinal(
                MonitorModule, static_cast<std::uint16_t>(bidi::kFirstOrdinal + i));
        }
    }
    return 1;
}

void CPrinterStatus::TraceText(const char* text) { platform::DebugOutput(text); }

void CPrinterStatus::TraceBidiError(std::int32_t code) {
    TraceText(BidiErrorName(code));
    TraceText("\n");
}

// Picks a channel in two passes over the library's list: a preferred id first, then nearly any
// other channel that carries status.
int CPrinterStatus::OpenStatusChannel() {
    Channel = 0;
    if (LoadBidiLibrary() == 0) return 0;
    if (EntryPoints[kOpen] == nullptr || EntryPoints[kListChannels] == nullptr ||
        EntryPoints[kOpenChannel] == nullptr) {
        return 0;
    }

    void* connection = nullptr;
    std::int32_t result = Entry<bidi::BidiOpen>(EntryPoints, kOpen)(PrinterName, 0, &connection);
    if (result != 0) {
        TraceBidiError(result);
        return 0;
    }
    // Stored only after success, so the destructor does not close a connection that failed to
    // open.
    Connection = connection;

    auto listChannels = Entry<bidi::BidiListChannels>(EntryPoints, kListChannels);
    std::uint32_t size = 0;
    result = listChannels(Connection, 1, PrinterName, nullptr, &size);
    // With a null buffer, the buffer-size error is the expected answer and brings the size. Any
    // other result, 0 included, ends the attempt.
    if (result != bidi::kErrorBufferSize) {
        TraceBidiError(result);
        return 0;
    }
    FixedBlock list(size);
    if (list.data == nullptr) return 0;
    // The second call may change size, so the allocated amount is kept for the bound below.
    const std::uint32_t capacity = size;
    std::int32_t count = listChannels(Connection, 1, PrinterName, list.data, &size);

    // The library may report more entries than the buffer it was given can hold.
    std::size_t usable = count > 0 ? static_cast<std::size_t>(count) : 0;
    // A 24-byte buffer holds three 8-byte entries, so a count of 5 is cut to 3. A negative count
    // has already become 0.
    if (usable > capacity / sizeof(RJChanneInfo_)) usable = capacity / sizeof(RJChanneInfo_);
    std::span<const RJChanneInfo_> entries(static_cast<const RJChanneInfo_*>(list.data), usable);

    const RJChanneInfo_* chosen = nullptr;
    // The first match in the library's order wins, not the order of ids in IsPreferredChannel.
    for (const auto& entry : entries) {
        if ((entry.Flags & bidi::kCarriesStatus) != 0 && IsPreferredChannel(entry.Id)) {
            chosen = &entry;
            break;
        }
    }
    if (chosen == nullptr) {
        for (const auto& entry : entries) {
            if ((entry.Flags & bidi::kCarriesStatus) != 0 && entry.Id != 0x10000004u) {
                chosen = &entry;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        // If listing failed, count is its error code and is traced by name; otherwise the general
        // text appears.
        TraceBidiError(count);
        return 0;
    }
    // Copied because chosen points into the list, which is freed on return.
    ChannelEntry = *chosen;
    Channel = Entry<bidi::BidiOpenChannel>(EntryPoints, kOpenChannel)(Connection, 1, PrinterName,
                                                                      ChannelEntry.Id);
    return 1;
}

// Makes the size query and then the real read. ReplyLength is cleared first, so after a failure it
// does not describe an earlier reply.
int CPrinterStatus::ReadStatusReply() {
    ReplyLength = 0;
    if (EntryPoints[kRead] == nullptr) return 0;
    auto read = Entry<bidi::BidiRead>(EntryPoints, kRead);
    std::uint32_t size = 0;
    std::int32_t result = read(Connection, Channel, nullptr, &size);
    if (result != bidi::kErrorBufferSize) {
        TraceBidiError(result);
        return 0;
    }
    if (ReplyBuffer != nullptr) ReplyBuffer = status::Freed(ReplyBuffer);
    // The extra byte keeps the reply NUL-terminated for the text parser.
    if (size >= 0x7FFFFFFFu) return 0;
    // The limit above keeps the size, with its extra byte, within the signed 32-bit range of
    // ReplyLength.
    ReplyBuffer = platform::AllocateMovable(std::size_t{size} + 1);
    if (ReplyBuffer == nullptr) return 0;
    void* data = platform::LockBlock(ReplyBuffer);
    if (data == nullptr) return 0;
    const std::uint32_t capacity = size;
    result = read(Connection, Channel, data, &size);
    platform::UnlockBlock(ReplyBuffer);
    if (result < 0) return 0;
    // A reported length beyond the buffer given is cut to it.
    ReplyLength = static_cast<std::int32_t>(size < capacity ? size : capacity);
    return result;
}

int CPrinterStatus::ParseStatusReply() {
    if (ReplyBuffer == nullptr || InkLayout == nullptr) return -1;
    const auto* reply = static_cast<const std::uint8_t*>(platform::LockBlock(ReplyBuffer));
    if (reply == nullptr) return -1;
    // The form goes in as the reader last knew it and is stored back after parsing, since several
    // queries depend on it.
    std::int32_t form = ReplyForm;
    status::ReplyPosition position{0, 0};
    const auto length = static_cast<std::size_t>(ReplyLength);
    int result = status::ParseStatusReply(std::span<const std::uint8_t>(reply, length), Layout(),
                                          StatusRecord, form, &position);
    if (position.recordArea != 0 && position.recordArea <= length) {
        // The block is never moved, so the address holds while the reader keeps the block.
        RecordArea = reply + position.recordArea;
        // From here ReplyLength counts from RecordArea, not from the start of the buffer: a reply
        // of 100 bytes with its record area at 12 leaves 88.
        ReplyLength = static_cast<std::int32_t>(length - position.recordArea);
        ReadPosition = static_cast<std::int32_t>(position.reached);
    }
    platform::UnlockBlock(ReplyBuffer);
    ReplyForm = static_cast<std::uint16_t>(form);
    return result;
}

// If the block cannot be locked the layout is all zeros, which the row queries treat as having no
// inks.
InkLayoutRecord CPrinterStatus::Layout() const {
    InkLayoutRecord layout{};
    if (const void* copy = platform::LockBlock(InkLayout)) {
        std::memcpy(&layout, copy, sizeof layout);
        platform::UnlockBlock(InkLayout);
    }
    return layout;
}
