// A settings session of the test printer over a DEVMODE the test shapes: the printer's settings
// as the model makes them, with the fields a case is about set by the case.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/devmode/devmode_accessor.h"
#include "model/settings/settings_model.h"
#include "printprops/handle/model_for_printer.h"
#include "session_fixture.h"

class SessionItemsTest : public SessionTest {
  public:
    // Changes the fields of the block a case is about.
    using Edit = std::function<void(CDevModeAccessor&)>;

  protected:
    // Puts the model on the machine and opens a session over its settings, edited first.
    void Open(const sample::CfgModel& model, const Edit& edit = {}) {
        Restart(model);
        Reopen(edit);
    }
    // Opens a new session over the printer's settings, edited first; session_ is the new one.
    void Reopen(const Edit& edit = {}) {
        std::unique_ptr<CSettingsModel> made(printprops::CreateModelForPrinter(nullptr, Printer()));
        ASSERT_NE(made, nullptr);
        DriverDevMode block = *made->GetDevMode();
        made.reset();
        CDevModeAccessor access(&block);
        if (edit) edit(access);
        session_ = &OpenOver(block);
    }

    int Current(int item) {
        int value = 0;
        EXPECT_EQ(session_->GetCurrentValue(item, &value), sessionstatus::kOk) << "item " << item;
        return value;
    }
    int Stored(int item) {
        int value = 0;
        EXPECT_EQ(session_->GetStoredValue(item, &value), sessionstatus::kOk) << "item " << item;
        return value;
    }
    std::vector<int> CurrentList(int item) {
        std::vector<int> list;
        EXPECT_EQ(session_->GetCurrentList(item, list), sessionstatus::kOk) << "item " << item;
        return list;
    }
    std::vector<int> AllList(int item) {
        std::vector<int> list;
        EXPECT_EQ(session_->GetAllList(item, list), sessionstatus::kOk) << "item " << item;
        return list;
    }
    // The session's DEVMODE as it is now.
    DriverDevMode Block() { return BlockOf(*session_); }

    CPicSession* session_ = nullptr;  // the last one opened
};
