// The list's life: what it owns goes with its members.
#include "instance/object/pic.h"
#include "instance/presets/preset_file.h"
#include "instance/presets/preset_list.h"

CPicPresetList::CPicPresetList(CPic* owner) : owner_(owner) {}

CPicPresetList::~CPicPresetList() = default;
