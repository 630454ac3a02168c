// The tables of layers, linetypes, text styles, dimension styles and registered applications, with their records.
#pragma once

#include <vector>

#include "host/database/color.h"
#include "host/database/group_list.h"
#include "host/database/symbol_table.h"

// The records that every drawing has.
inline constexpr std::wstring_view kLayerZeroName = L"0";
inline constexpr std::wstring_view kByBlockLinetypeName = L"ByBlock";
inline constexpr std::wstring_view kByLayerLinetypeName = L"ByLayer";
inline constexpr std::wstring_view kContinuousLinetypeName = L"Continuous";
inline constexpr std::wstring_view kStandardStyleName = L"Standard";
inline constexpr std::wstring_view kHostApplicationName = L"ACAD";

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);

    // White and continuous.
    AcDbLayerTableRecord();

    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color);  // neither by layer nor by block

    AcDbObjectId linetypeObjectId() const { return m_linetypeId; }
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);

    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight) { return Assign(m_lineWeight, weight); }

    bool isOff() const { return m_off; }
    bool isFrozen() const { return m_frozen; }
    bool isLocked() const { return m_locked; }
    bool isPlottable() const { return m_plottable; }
    Acad::ErrorStatus setIsOff(bool off) { return Assign(m_off, off); }
    Acad::ErrorStatus setIsFrozen(bool frozen) { return Assign(m_frozen, frozen); }
    Acad::ErrorStatus setIsLocked(bool locked) { return Assign(m_locked, locked); }
    Acad::ErrorStatus setIsPlottable(bool plottable) { return Assign(m_plottable, plottable); }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;
    void visitReferences(const IdVisitor& visit) override { visit(m_linetypeId); }

protected:
    void onAddedToDatabase() override;

private:
    AcCmColor m_color;
    AcDbObjectId m_linetypeId;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
    bool m_off = false;
    bool m_frozen = false;
    bool m_locked = false;
    bool m_plottable = true;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    CString m_description;
    std::vector<double> m_dashes;  // gaps are negative
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);

    double textSize() const { return m_textSize; }  // 0 when each text has its own
    double xScale() const { return m_xScale; }
    double obliquingAngle() const { return m_obliquingAngle; }
    const CString& fileName() const { return m_fileName; }
    Acad::ErrorStatus setTextSize(double size) { return Assign(m_textSize, size); }
    Acad::ErrorStatus setXScale(double scale) { return Assign(m_xScale, scale); }
    Acad::ErrorStatus setObliquingAngle(double angle) { return Assign(m_obliquingAngle, angle); }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    CString m_fileName = L"txt";
};

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);

    // The real number that the style holds under this group code.
    double realSetting(int code, double fallback) const {
        for (const GroupList::Item item : m_settings) {
            if (item.code == code && KindOfGroup(code) == GroupKind::Real) return item.As<double>();
        }
        return fallback;
    }

    void dxfInFields(const DxfFields& fields) override;
    void dxfOutFields(DxfOutput& out) const override;

private:
    GroupList m_settings;  // the numbers as read, kept to be written again
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);

    void dxfOutFields(DxfOutput& out) const override;
};

class AcDbLayerTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable);
    using Record = AcDbLayerTableRecord;
    AcDbLayerTable() : AcDbSymbolTable(Record::desc()) {}
};

class AcDbLinetypeTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);
    using Record = AcDbLinetypeTableRecord;
    AcDbLinetypeTable() : AcDbSymbolTable(Record::desc()) {}
};

class AcDbTextStyleTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable);
    using Record = AcDbTextStyleTableRecord;
    AcDbTextStyleTable() : AcDbSymbolTable(Record::desc()) {}
};

class AcDbDimStyleTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTable);
    using Record = AcDbDimStyleTableRecord;
    AcDbDimStyleTable() : AcDbSymbolTable(Record::desc()) {}
};

class AcDbRegAppTable : public AcDbSymbolTable {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable);
    using Record = AcDbRegAppTableRecord;
    AcDbRegAppTable() : AcDbSymbolTable(Record::desc()) {}
};

// The name of a record, whoever has it open; empty when the id names none.
CString SymbolNameOf(AcDbObjectId recordId);

// Registers an application for extended data in the working database: RTNORM, or RTERROR when the name is registered
// already or is unfit.
int acdbRegApp(std::wstring_view name);
bool RegisterApplication(AcDbDatabase& database, std::wstring_view name);
