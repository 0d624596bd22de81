// What the simulated machine records instead of doing: message boxes, sleeps, debugger output
// and breaks.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/dialogs.h"
#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

// One shared set of records, reached through Records(). The platform calls only add to it and come
// back at once, and the sim functions read it out as copies or reset it. The functions that take
// Lock() hold it until they return, so each copy is complete before another thread can add to it.
struct RecordState {
    int messageBoxAnswer = 1;
    std::vector<sim::MessageBoxRecord> messageBoxes;
    std::vector<std::uint32_t> sleeps;
    std::vector<std::string> debugOutput;
    int debugBreaks = 0;
};

RecordState& Records() {
    static RecordState state;
    return state;
}

}  // namespace

// The flags are recorded but do not affect the answer, which is whatever SetMessageBoxAnswer last
// stored.
int ShowMessageBox(const char* text, const char* caption, std::uint32_t flags) {
    auto lock = Lock();
    // The system's caption for a box that names none.
    Records().messageBoxes.push_back(sim::MessageBoxRecord{
        text != nullptr ? text : "", caption != nullptr ? caption : "Error", flags});
    return Records().messageBoxAnswer;
}

void Sleep(std::uint32_t milliseconds) {
    auto lock = Lock();
    Records().sleeps.push_back(milliseconds);
}

void DebugOutput(const char* text) {
    auto lock = Lock();
    // A null text still adds an entry, so the count of entries matches the count of calls.
    Records().debugOutput.emplace_back(text != nullptr ? text : "");
}

void DebugBreak() {
    auto lock = Lock();
    ++Records().debugBreaks;
}

}  // namespace platform

namespace platform::sim::detail {

// Takes no lock itself, unlike ClearRecords, and puts the message box answer back to 1 as well.
void ResetRecords() { Records() = RecordState{}; }

}  // namespace platform::sim::detail

namespace platform::sim {

void SetMessageBoxAnswer(int answer) {
    auto lock = detail::Lock();
    Records().messageBoxAnswer = answer;
}

std::vector<MessageBoxRecord> MessageBoxes() {
    auto lock = detail::Lock();
    return Records().messageBoxes;
}

std::vector<std::uint32_t> Sleeps() {
    auto lock = detail::Lock();
    return Records().sleeps;
}

std::vector<std::string> DebugOutputLines() {
    auto lock = detail::Lock();
    return Records().debugOutput;
}

int DebugBreaks() {
    auto lock = detail::Lock();
    return Records().debugBreaks;
}

void ClearRecords() {
    auto lock = detail::Lock();
    // Assigning a fresh RecordState would put the answer back to 1, so it is carried across: an
    // answer of 6 set earlier is still 6 afterwards.
    int answer = Records().messageBoxAnswer;
    Records() = RecordState{};
    Records().messageBoxAnswer = answer;
}

}  // namespace platform::sim
