// The fixture of tests that write the configuration files of a support folder themselves.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "host/editor/support_path.h"
#include "kestil/exceptions.h"
#include "tests/support/temp_folder.h"

class SupportFolderTest : public testing::Test {
protected:
    SupportFolderTest() {
        m_folder.Write("TEVX_Ostrel7.ini", "[TEVX_Ostrel7_Main]\nTEVX_Ostrel7_nodes=blocks\nTEVX_Ostrel7_support=" +
                                               m_folder.Root().string() + "\n");
        SetSupportPath({m_folder.Path()});
    }

    void WriteLayerSets(const std::string& layerSets) const {
        m_folder.Write("LayersTemplate.xml", R"(<layerTemplates version="1">)" + layerSets + "</layerTemplates>");
    }

    // The message of the configuration exception that the action throws; empty when it throws none.
    template <class Action>
    static CString FailureOf(Action action) {
        try {
            action();
            return {};
        } catch (TevGis::ConfigurationFileException* exception) {
            CString message = exception->GetFullMessage();
            delete exception;
            return message;
        }
    }

    TempFolder m_folder;
};
