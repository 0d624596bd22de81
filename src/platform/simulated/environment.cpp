// Environment variables of the simulated process; names match without regard to case.
#include "platform/environment.h"

#include <cstring>
#include <map>
#include <string>

#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

constexpr ErrorCode kErrorEnvironmentVariableNotFound = 203;

struct EnvironmentState {
    std::map<std::string, std::string> variables{{"TEMP", "C:\\WINDOWS\\TEMP"}};  // by folded name
};

EnvironmentState& Environment() {
    static EnvironmentState state;
    return state;
}

}  // namespace

std::uint32_t EnvironmentVariable(const char* name, char* buffer, std::uint32_t capacity) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kEnvironment)) {
        SetLastError(*failure);
        return 0;
    }
    auto it =
        name != nullptr ? Environment().variables.find(Fold(name)) : Environment().variables.end();
    if (it == Environment().variables.end()) {
        SetLastError(kErrorEnvironmentVariableNotFound);
        return 0;
    }
    auto length = static_cast<std::uint32_t>(it->second.size());
    if (buffer == nullptr || capacity <= length) return length + 1;
    std::memcpy(buffer, it->second.c_str(), it->second.size() + 1);
    return length;
}

}  // namespace platform

namespace platform::sim::detail {

void ResetEnvironment() { Environment() = EnvironmentState{}; }

}  // namespace platform::sim::detail

namespace platform::sim {

void SetEnvironmentVariable(std::string_view name, std::string_view value) {
    auto lock = detail::Lock();
    Environment().variables[detail::Fold(name)] = std::string(value);
}

void RemoveEnvironmentVariable(std::string_view name) {
    auto lock = detail::Lock();
    Environment().variables.erase(detail::Fold(name));
}

}  // namespace platform::sim
