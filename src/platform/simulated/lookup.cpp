// The lookup library of the simulated machine: answers from the data a test registered for a
// (printer, model) pair. An open handle keeps the data it was opened on, so what it handed out
// stays valid until Close even when the registration changes.
#include "platform/lookup.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/simulated/machine.h"

namespace platform::lookup {
namespace {

using namespace sim::detail;

// Also stands in when a test asks for a failure with code 0, because Open returning 0 would mean
// success.
constexpr int kNotRegistered = 1;

// The descriptor points into the data, so the record has to own a share of it. Map entries do not
// move when others are added or erased, so the descriptor's address holds until its own entry
// goes.
struct OpenLookup {
    std::shared_ptr<const sim::LookupData> data;
    ValueDescriptor descriptor{};
    std::string description;
};

struct LookupState {
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const sim::LookupData>>
        registered;  // by folded (printer, model)
    std::map<Handle, OpenLookup> open;
};

LookupState& Lookups() {
    static LookupState state;
    return state;
}

const OpenLookup* FindOpen(Handle handle) {
    auto it = Lookups().open.find(handle);
    return it == Lookups().open.end() ? nullptr : &it->second;
}

}  // namespace

// Clears the handle first, so a failed open leaves 0 there. Names are folded before the search,
// and the description keeps them as the caller wrote them.
int Open(Handle* handleOut, const char* printer, const char* model) {
    auto lock = Lock();
    if (handleOut != nullptr) *handleOut = 0;
    if (auto failure = TakeFailure(sim::Service::kLookup)) {
        SetLastError(*failure);
        return *failure != 0 ? static_cast<int>(*failure) : kNotRegistered;
    }
    if (handleOut == nullptr || printer == nullptr || model == nullptr) return kNotRegistered;
    const auto& registered = Lookups().registered;
    auto it = registered.find({Fold(printer), Fold(model)});
    // An exact pair wins. Failing that, data registered under an empty printer name serves the
    // model for whatever printer is asked.
    if (it == registered.end()) it = registered.find({std::string(), Fold(model)});
    if (it == registered.end()) return kNotRegistered;
    // A registration may itself prescribe a failing open; its code is passed on and no handle is
    // made.
    if (it->second->openResult != 0) return it->second->openResult;

    auto handle = static_cast<Handle>(NewHandleValue());
    OpenLookup& open = Lookups().open[handle];
    open.data = it->second;
    // Without values the descriptor stays zeroed, and Values answers null instead of handing it
    // out.
    if (open.data->values) {
        open.descriptor.count = static_cast<std::uint8_t>(open.data->values->size());
        open.descriptor.values = open.data->values->data();
    }
    open.description = std::string("lookup handle of ") + printer + " / " + model;
    *handleOut = handle;
    return 0;
}

// Null covers a requested failure, an unknown handle and an index without a name; only the
// requested failure sets LastError.
const char* Name(Handle handle, int index) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kLookup)) {
        SetLastError(*failure);
        return nullptr;
    }
    const OpenLookup* open = FindOpen(handle);
    if (open == nullptr) return nullptr;
    auto it = open->data->names.find(index);
    return it == open->data->names.end() ? nullptr : it->second.c_str();
}

// In a block built by MakeLookupList a zero follows each text, so reading the result as one string
// gives the first text only. The count tells how many to walk through.
const char* List(Handle handle, int index, int* countOut) {
    auto lock = Lock();
    if (countOut != nullptr) *countOut = 0;
    if (auto failure = TakeFailure(sim::Service::kLookup)) {
        SetLastError(*failure);
        return nullptr;
    }
    const OpenLookup* open = FindOpen(handle);
    if (open == nullptr) return nullptr;
    auto it = open->data->lists.find(index);
    if (it == open->data->lists.end()) return nullptr;
    if (countOut != nullptr) *countOut = it->second.count;
    return it->second.block.c_str();
}

// Gives up the handle's hold on its data. An unknown or already closed handle is ignored.
void Close(Handle handle) {
    auto lock = Lock();
    Lookups().open.erase(handle);
}

const ValueDescriptor* Values(Handle handle) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kLookup)) {
        SetLastError(*failure);
        return nullptr;
    }
    const OpenLookup* open = FindOpen(handle);
    if (open == nullptr || !open->data->values) return nullptr;
    return &open->descriptor;
}

}  // namespace platform::lookup

namespace platform::sim::detail {

// Drops open handles along with the registrations, so pointers handed out before are no longer
// valid. Expects the lock held, as Reset does.
void ResetLookup() { lookup::Lookups() = lookup::LookupState{}; }

void DescribeOpenLookups(std::vector<std::string>& out) {
    for (const auto& [handle, open] : lookup::Lookups().open) {
        out.push_back(open.description);
    }
}

}  // namespace platform::sim::detail

namespace platform::sim {

// The texts AB and C become the five bytes A, B, zero, C, zero with a count of 2.
LookupList MakeLookupList(std::initializer_list<std::string_view> texts) {
    LookupList list;
    for (std::string_view text : texts) {
        list.block.append(text);
        list.block.push_back('\0');
        ++list.count;
    }
    return list;
}

// Replaces an earlier registration of the pair with a new object and leaves the old one unchanged,
// since open handles may still share it.
void RegisterLookup(std::string_view printer, std::string_view model, LookupData data) {
    auto lock = detail::Lock();
    lookup::Lookups().registered[{detail::Fold(printer), detail::Fold(model)}] =
        std::make_shared<const LookupData>(std::move(data));
}

}  // namespace platform::sim
