// The fixture of every test that needs a drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "host/database/block_table.h"
#include "host/database/database.h"
#include "host/database/object_pointer.h"
#include "host/editor/document.h"
#include "tests/support/programs.h"
#include "tests/support/temp_folder.h"

// Starts with a new drawing as the current document. At its end it fails the test if an object is still open or a
// document still locked, and closes all documents.
class DrawingTest : public testing::Test {
protected:
    DrawingTest();
    ~DrawingTest() override;

    // The current document and its database.
    static AcApDocument* Document();
    static AcDbDatabase* Database();

    // Each adds a document and makes it current. A file that cannot be read throws, which fails the test.
    static AcApDocument* NewDrawing();
    static AcApDocument* OpenDrawing(std::wstring_view path);
    static AcApDocument* OpenSampleDrawing(std::string_view name);  // in tests/drawings, such as "town.dxf"

    // Writes the current drawing into the test's folder and answers its path.
    CString SaveDrawing(std::string_view name = "saved.dxf") const;

    // What was printed since the last call, as UTF-8.
    static std::string Printed();

    // Appends a new entity to model space and closes it.
    static AcDbObjectId AddToModelSpace(AcDbEntity* entity);
    static std::vector<AcDbObjectId> ModelSpaceIds();

    // The object of that handle in the current drawing; null when there is none.
    static AcDbObjectId IdOfHandle(std::wstring_view handle);

    // Stores a text under a key of one of the drawing's named dictionaries, which is created when missing.
    static void StoreText(std::wstring_view dictionary, std::wstring_view key, std::wstring_view text);

    // The test's own folder, which is also the support path.
    const TempFolder& Folder() const { return m_folder; }

private:
    TempFolder m_folder;
};
